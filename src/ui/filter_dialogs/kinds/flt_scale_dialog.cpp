/*
 * Builds the 比例过滤 dialog: an item combo whose data is each item's key, a list of ratios, and a
 * caption describing the chosen item. The caption is recomputed on every item change. The
 * condition stores the key, not the shown name, so showConditionFields looks items up by data. The
 * dialog uses default ChoiceOptions, shows no assistant buttons, and adds a chart button.
 */
#include "ui/filter_dialogs/kinds/flt_scale_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/value_all_lines.h"
#include "ui/filter_dialogs/chart_button.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/qt_text.h"

namespace cf::ui {

TfrmFltScale::TfrmFltScale(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupBaseForm(context, 476, "比例过滤", ChoiceOptions{}, parent) {
    cbxItem_ = addLabelledCombo(editorLayout(), "cbxItem", QStringLiteral("过滤项目："), this);
    for (const app::ScaleItem& item : app::scaleItems()) cbxItem_->addItem(qs(item.name), qs(item.key));

    editorLayout()->addWidget(new QLabel(QStringLiteral("过滤比例："), this));
    lstScale_ = new QListWidget(this);
    lstScale_->setObjectName(QStringLiteral("lstScale"));
    for (std::string_view ratio : app::scaleRatios()) lstScale_->addItem(qs(ratio));
    // Row 0 starts current. conditionFields also requires the row to be selected, not just
    // current.
    lstScale_->setCurrentRow(0);
    editorLayout()->addWidget(lstScale_, 1);

    lblCaption_ = new QLabel(this);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    editorLayout()->addWidget(lblCaption_);
    editorLayout()->addWidget(chartButton(context, 116, QStringLiteral("图形走势"), this));

    connect(cbxItem_, &QComboBox::currentIndexChanged, this, &TfrmFltScale::describeItem);
    // Fills the caption for the starting item, which the connection does not report.
    describeItem();
    setAssistantButtons(false, false);
}

// The sets of the history keys are those of the selected issue.
void TfrmFltScale::describeItem() {
    const std::string caption = app::scaleCaption(utf8(cbxItem_->currentData().toString()), context().indicators);
    // CRLF breaks from scaleCaption become single newlines before the text reaches the label.
    lblCaption_->setText(qs(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Key, ratio.
std::optional<filters::BodyFields> TfrmFltScale::conditionFields() {
    const QListWidgetItem* ratio = lstScale_->currentItem();
    // A current row alone is not enough: it must also be selected, or there is no condition.
    if (cbxItem_->currentIndex() < 0 || !ratio || !ratio->isSelected()) return std::nullopt;
    return filters::BodyFields{utf8(cbxItem_->currentData().toString()), utf8(ratio->text())};
}

void TfrmFltScale::showConditionFields(const filters::BodyFields& fields) {
    // findData gives -1 for an unknown key, leaving no item current, so conditionFields then
    // returns nothing.
    cbxItem_->setCurrentIndex(cbxItem_->findData(qs(fields[0])));
    const auto found = lstScale_->findItems(qs(fields[1]), Qt::MatchExactly);
    lstScale_->clearSelection();
    // The selection is cleared first. An unknown ratio leaves no current row.
    lstScale_->setCurrentRow(found.isEmpty() ? -1 : lstScale_->row(found.front()));
}

}  // namespace cf::ui
