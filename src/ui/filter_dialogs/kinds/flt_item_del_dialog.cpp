/*
 * Implements the 单值排除 editor. The chosen issue supplies a result code and an indicator context,
 * atIssue_. The item combo picks an indicator, and the value combo lists that indicator's values
 * with the code's own value preselected. Changing the issue, the digits or the item recomputes
 * that preselection through showCodeValue. The 全部 button builds lines from the code and atIssue_,
 * and shows a message instead when a digit box is empty.
 */
#include "ui/filter_dialogs/kinds/flt_item_del_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/value_all_lines.h"
#include "core/number/indicator.h"
#include "core/number/value_list.h"
#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/code_boxes.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr std::string_view kCodeIncomplete = "对不起！开奖号码不完整。";

}  // namespace

TfrmFltItemDel::TfrmFltItemDel(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupBaseForm(context, 443, "单值排除", ChoiceOptions{}, parent), atIssue_(context.indicators) {
    cbxIssue_ = issueComboBox(context.indicators, this);
    editorLayout()->addWidget(labelledRow(QStringLiteral("历史期号："), cbxIssue_, this));
    auto* frame = new QGroupBox(QStringLiteral("开奖号码"), this);
    codes_ = new CodeBoxes({{"cbxHun", "cbxTen", "cbxOne"}, {}}, digitChoices(), false, frame);
    (new QVBoxLayout(frame))->addWidget(codes_);
    editorLayout()->addWidget(frame);
    cbxItem_ = addLabelledCombo(editorLayout(), "cbxItem", QStringLiteral("过滤项目："), this);
    for (std::string_view item : app::itemDelItems()) cbxItem_->addItem(qs(item));
    cbxVal_ = addLabelledCombo(editorLayout(), "cbxVal", QStringLiteral("过滤数值："), this);
    editorLayout()->addStretch(1);
    // The answer is not used.
    editorLayout()->addWidget(rangeAssistantButton(
        *this, context, [this] { return std::optional<RangeQuestion>({utf8(cbxItem_->currentText()), {}}); }, {}, this));

    connect(cbxIssue_, &QComboBox::currentIndexChanged, this, &TfrmFltItemDel::issueChosen);
    connect(codes_, &CodeBoxes::changed, this, &TfrmFltItemDel::showCodeValue);
    connect(cbxItem_, &QComboBox::currentIndexChanged, this, &TfrmFltItemDel::itemChosen);
    // Both run once so the boxes, atIssue_ and the value list reflect the initial choices before
    // the dialog is shown.
    issueChosen();
    itemChosen();
    addAllButton([this] { return allLines(); });
    setAssistantButtons(false, true);
}

void TfrmFltItemDel::issueChosen() {
    // atIssue_ is updated before the boxes are refilled, so any value computed from the new code
    // uses the new issue's context.
    atIssue_ = app::contextAtIssue(context().indicators, chosenIssue(cbxIssue_));
    codes_->setText(chosenResult(cbxIssue_));
}

void TfrmFltItemDel::itemChosen() {
    cbxVal_->clear();
    for (const std::string& value : number::IndicatorValueList(utf8(cbxItem_->currentText())))
        cbxVal_->addItem(qs(value));
    showCodeValue();
}

void TfrmFltItemDel::showCodeValue() {
    // With any box empty no value can be computed, so the value combo keeps its current choice.
    if (!codes_->complete()) return;
    const int value = number::IndicatorValue(utf8(cbxItem_->currentText()), codes_->text(), atIssue_);
    // The computed number is matched by its decimal text: a value of 12 selects the entry "12".
    selectText(cbxVal_, std::to_string(value));
}

std::vector<std::string> TfrmFltItemDel::allLines() {
    // An incomplete code gives no lines at all rather than partial ones.
    if (!codes_->complete()) {
        context().dialogs.information(kCodeIncomplete);
        return {};
    }
    return app::itemDelAllLines(codes_->text(), atIssue_);
}

// Nothing to build while the value box holds no value.
std::optional<filters::BodyFields> TfrmFltItemDel::conditionFields() {
    if (cbxItem_->currentIndex() < 0 || cbxVal_->currentIndex() < 0) return std::nullopt;
    return filters::BodyFields{utf8(cbxItem_->currentText()), utf8(cbxVal_->currentText())};
}

void TfrmFltItemDel::showConditionFields(const filters::BodyFields& fields) {
    // Restores the item first so the value text can then be looked up in the value combo.
    selectText(cbxItem_, fields[0]);
    selectText(cbxVal_, fields[1]);
}

}  // namespace cf::ui
