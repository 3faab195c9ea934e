/*
 * Extends the dialog frame with a tolerance row and with save and load buttons for the dialog's
 * key. refreshTolerance keeps the enabled state of those controls consistent whenever a tick box
 * changes or the super tolerance is shown or hidden. GetSettingsText joins the tolerance values
 * with the subclass's condition lines, and SetSettingsText parses them back. Saving and loading go
 * through the same two methods, under the window title.
 */
#include "ui/filter_dialogs/flt_base_sup_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/file_chooser.h"
#include "app/filter_dialogs/dialog_settings_text.h"
#include "app/filter_dialogs/filter_key_file.h"
#include "core/filters/settings_text.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

QSpinBox* rangeField(const char* name, int maximum, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    // Tolerance values are never negative; each field has its own ceiling.
    field->setRange(0, maximum);
    return field;
}

QCheckBox* tick(const char* name, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

TFltBaseSupForm::TFltBaseSupForm(const app::FilterDialogContext& context, int helpContext, QWidget* parent)
    : TfrmFltBase(context, helpContext, parent) {
    pageLayout()->addWidget(createToleranceRow());
    auto* save = namedButton("btnSave", QStringLiteral("保存"), this);
    auto* load = namedButton("btnLoad", QStringLiteral("调出"), this);
    connect(save, &QPushButton::clicked, this, &TFltBaseSupForm::saveKey);
    connect(load, &QPushButton::clicked, this, &TFltBaseSupForm::loadKey);
    // Index 0 is the help button, so the row becomes help, save, load, stretch, confirm, close.
    buttonRow()->insertWidget(1, save);
    buttonRow()->insertWidget(2, load);
    // Both boxes start unticked, so this leaves every tolerance field disabled until the user
    // ticks one.
    refreshTolerance();
}

QWidget* TFltBaseSupForm::createToleranceRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    chkCanErr_ = tick("chkCanErr", row);
    edtCanErr1_ = rangeField("edtCanErr1", 10000, row);
    edtCanErr2_ = rangeField("edtCanErr2", 100000, row);
    for (QWidget* w : std::initializer_list<QWidget*>{chkCanErr_, edtCanErr1_, new QLabel(QStringLiteral("≤本级容错≤"), row), edtCanErr2_})
        layout->addWidget(w);

    superBox_ = new QWidget(row);
    auto* super = new QHBoxLayout(superBox_);
    super->setContentsMargins(0, 0, 0, 0);
    chkCanSupErr_ = tick("chkCanSupErr", superBox_);
    edtCanSupErr1_ = rangeField("edtCanSupErr1", 10000, superBox_);
    edtCanSupErr2_ = rangeField("edtCanSupErr2", 100000, superBox_);
    for (QWidget* w : std::initializer_list<QWidget*>{chkCanSupErr_, edtCanSupErr1_, new QLabel(QStringLiteral("≤ 超容错 ≤"), superBox_), edtCanSupErr2_})
        super->addWidget(w);
    // Hidden until a subclass calls setSuperToleranceVisible(true).
    superBox_->setVisible(false);
    layout->addWidget(superBox_);
    layout->addStretch();
    connect(chkCanErr_, &QCheckBox::toggled, this, &TFltBaseSupForm::refreshTolerance);
    connect(chkCanSupErr_, &QCheckBox::toggled, this, &TFltBaseSupForm::refreshTolerance);
    return row;
}

void TFltBaseSupForm::setSuperToleranceVisible(bool visible) {
    superBox_->setVisible(visible);
    refreshTolerance();
}

// The super tolerance is usable only while shown and the own one is ticked.
void TFltBaseSupForm::refreshTolerance() {
    const bool own = chkCanErr_->isChecked();
    edtCanErr1_->setEnabled(own);
    edtCanErr2_->setEnabled(own);
    // isHidden checks the widget's own flag; isVisible would report false for every control while
    // the dialog itself has not yet been shown.
    chkCanSupErr_->setEnabled(!superBox_->isHidden() && own);
    const bool super = chkCanSupErr_->isEnabled() && chkCanSupErr_->isChecked();
    edtCanSupErr1_->setEnabled(super);
    edtCanSupErr2_->setEnabled(super);
}

bool TFltBaseSupForm::CheckRange(int min, int max, bool warn) const {
    // Returns the same result whether or not it warns; for example min 5 and max 3 gives false,
    // and the warning only when `warn` is set.
    if (max < min && warn) context().dialogs.warning("对不起，最小范围值不能最大范围值，请重新设置！");
    return max >= min;
}

std::string TFltBaseSupForm::GetSettingsText() const {
    app::DialogSettings settings;
    settings.own = {chkCanErr_->isChecked(), edtCanErr1_->value(), edtCanErr2_->value()};
    settings.super = {chkCanSupErr_->isChecked(), edtCanSupErr1_->value(), edtCanSupErr2_->value()};
    settings.lines = GetConditionLines();
    // The second argument is whether the super tolerance is usable right now (shown and own
    // tolerance ticked), not merely whether it is ticked.
    return app::composeDialogSettings(settings, chkCanSupErr_->isEnabled());
}

void TFltBaseSupForm::SetSettingsText(const std::string& text) {
    const auto settings = app::parseDialogSettings(text);
    // Text that does not parse leaves every control as it was.
    if (!settings) return;
    chkCanErr_->setChecked(settings->own.ticked);
    // Values are only loaded when the box is ticked; otherwise the spin boxes keep whatever they
    // held.
    if (settings->own.ticked) {
        edtCanErr1_->setValue(settings->own.min);
        edtCanErr2_->setValue(settings->own.max);
    }
    chkCanSupErr_->setChecked(settings->super.ticked);
    if (settings->super.ticked) {
        edtCanSupErr1_->setValue(settings->super.min);
        edtCanSupErr2_->setValue(settings->super.max);
    }
    // setChecked emits toggled only on a change, so the enabled states are refreshed explicitly
    // here.
    refreshTolerance();
    SetConditionLines(settings->lines);
}

void TFltBaseSupForm::saveKey() {
    app::FileChooser chooser(context().dialogs, context().config);
    // The key is filed under the window title, which EditSettings sets to the kind's name, and its
    // text is converted into the file form first.
    if (app::WriteFilterKey(chooser, utf8(windowTitle()), filters::toFileForm(GetSettingsText())))
        context().dialogs.information(app::kFilterKeySaved);
}

void TFltBaseSupForm::loadKey() {
    app::FileChooser chooser(context().dialogs, context().config);
    const app::FilterKeyRead read = app::ReadFilterKey(chooser, utf8(windowTitle()));
    // A readable file with no entry for this key changes nothing and shows no message.
    if (!read.readable) context().dialogs.information(app::kFilterKeyOpenFailed);
    else if (read.value) SetSettingsText(*read.value);
}

}  // namespace cf::ui
