/*
 * Extends the filter dialog frame with two tolerance rows and with saving and loading of the
 * dialog's settings as a key file. Each row is a tick box with min and max spin boxes.
 * refreshTolerance() recomputes which controls are enabled after every tick, visibility change or
 * load, and the super row depends on the own row. GetSettingsText() joins both rows with the
 * subclass's condition lines, and SetSettingsText() splits such text back, so saveKey() and
 * loadKey() round-trip through these two methods.
 */
#include "ui/filter_dialogs/tolerance_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/file_chooser.h"
#include "app/filter_dialogs/filter_key_file.h"
#include "core/filters/settings_text.h"
#include "ui/qt_text.h"

namespace cf::ui {

TFltBaseSupForm::TFltBaseSupForm(const app::FilterDialogContext& context, int helpContext, QWidget* parent)
    : TfrmFltBase(context, helpContext, parent) {
    // The row must exist before refreshTolerance() runs at the end, since that reads own_ and
    // super_.
    pageLayout()->addWidget(createToleranceRow());
    auto* save = namedButton("btnSave", QStringLiteral("保存"), this);
    auto* load = namedButton("btnLoad", QStringLiteral("调出"), this);
    connect(save, &QPushButton::clicked, this, &TFltBaseSupForm::saveKey);
    connect(load, &QPushButton::clicked, this, &TFltBaseSupForm::loadKey);
    // Indexes 1 and 2 place 保存 and 调出 after whatever widget sits first in the frame's button row.
    buttonRow()->insertWidget(1, save);
    buttonRow()->insertWidget(2, load);
    refreshTolerance();
}

// chk<kind>, edt<kind>1 (0 to 10000), the label, edt<kind>2 (0 to 100000).
TFltBaseSupForm::ToleranceControls TFltBaseSupForm::createTolerance(const QString& kind, const QString& label,
                                                                    QWidget* parent) {
    ToleranceControls c;
    c.box = new QWidget(parent);
    auto* layout = new QHBoxLayout(c.box);
    layout->setContentsMargins(0, 0, 0, 0);
    c.tick = new QCheckBox(c.box);
    c.tick->setObjectName("chk" + kind);
    c.min = new QSpinBox(c.box);
    c.min->setObjectName("edt" + kind + "1");
    c.min->setRange(0, 10000);
    c.max = new QSpinBox(c.box);
    c.max->setObjectName("edt" + kind + "2");
    c.max->setRange(0, 100000);
    for (QWidget* w : std::initializer_list<QWidget*>{c.tick, c.min, new QLabel(label, c.box), c.max}) layout->addWidget(w);
    // Both rows connect their ticks here, so ticking the own row also re-enables the super tick.
    connect(c.tick, &QCheckBox::toggled, this, &TFltBaseSupForm::refreshTolerance);
    return c;
}

app::ToleranceFields TFltBaseSupForm::ToleranceControls::fields() const {
    return {tick->isChecked(), min->value(), max->value()};
}

void TFltBaseSupForm::ToleranceControls::show(const app::ToleranceFields& fields) const {
    tick->setChecked(fields.ticked);
    // An unticked row keeps its current min and max, so loading text that leaves a row off doesn't
    // wipe numbers already typed there.
    if (!fields.ticked) return;
    min->setValue(fields.min);
    max->setValue(fields.max);
}

QWidget* TFltBaseSupForm::createToleranceRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    own_ = createTolerance(QStringLiteral("CanErr"), QStringLiteral("≤本级容错≤"), row);
    super_ = createTolerance(QStringLiteral("CanSupErr"), QStringLiteral("≤ 超容错 ≤"), row);
    // Stays hidden until a subclass calls setSuperToleranceVisible(true).
    super_.box->setVisible(false);
    layout->addWidget(own_.box);
    layout->addWidget(super_.box);
    layout->addStretch();
    return row;
}

void TFltBaseSupForm::setOwnToleranceVisible(bool visible) {
    own_.box->setVisible(visible);
    refreshTolerance();
}

void TFltBaseSupForm::showOwnTolerance(int min, int max) {
    own_.show({true, min, max});
    refreshTolerance();
}

void TFltBaseSupForm::setSuperToleranceVisible(bool visible) {
    super_.box->setVisible(visible);
    refreshTolerance();
}

// The super tolerance is usable only while shown and the own one is ticked.
void TFltBaseSupForm::refreshTolerance() {
    const bool own = ownTicked();
    own_.min->setEnabled(own);
    own_.max->setEnabled(own);
    // isHidden() is used rather than isVisible(), so the result is right before the dialog is
    // shown. For example, with super shown and own unticked, the super tick and both super fields
    // are disabled.
    super_.tick->setEnabled(!super_.box->isHidden() && own);
    const bool super = super_.tick->isEnabled() && super_.tick->isChecked();
    super_.min->setEnabled(super);
    super_.max->setEnabled(super);
}

bool TFltBaseSupForm::ownTicked() const { return !own_.box->isHidden() && own_.tick->isChecked(); }

std::string TFltBaseSupForm::GetSettingsText() const {
    app::ToleranceFields own = own_.fields();
    // A hidden own row is written as unticked even when its box holds a tick.
    own.ticked = ownTicked();
    // The second argument passes whether the super tick is usable right now, that is, shown and
    // with the own row ticked.
    return app::composeDialogSettings({own, super_.fields(), GetConditionLines()}, super_.tick->isEnabled());
}

void TFltBaseSupForm::SetSettingsText(const std::string& text) {
    const auto settings = app::parseDialogSettings(text);
    // Text that does not parse leaves every control as it was.
    if (!settings) return;
    own_.show(settings->own);
    super_.show(settings->super);
    // Enabled states are recomputed from the loaded ticks before the subclass receives its
    // condition lines.
    refreshTolerance();
    SetConditionLines(settings->lines);
}

void TFltBaseSupForm::saveKey() {
    app::FileChooser chooser(context().dialogs, context().config);
    // The settings text is converted to file form and written under the window title. A cancelled
    // file choice shows no message.
    switch (app::WriteFilterKey(chooser, utf8(windowTitle()), filters::toFileForm(GetSettingsText()))) {
    case app::FilterKeyWrite::Written: context().dialogs.information(app::kFilterKeySaved); break;
    case app::FilterKeyWrite::Failed: context().dialogs.information(app::kFilterKeySaveFailed); break;
    case app::FilterKeyWrite::Cancelled: break;
    }
}

void TFltBaseSupForm::loadKey() {
    app::FileChooser chooser(context().dialogs, context().config);
    const app::FilterKeyRead read = app::ReadFilterKey(chooser, utf8(windowTitle()));
    // An unreadable file shows a message; a readable result with no value changes nothing.
    if (!read.readable) context().dialogs.information(app::kFilterKeyOpenFailed);
    else if (read.value) SetSettingsText(*read.value);
}

}  // namespace cf::ui
