/*
 * Implements the 历史开奖 editor on TFltSupBaseForm with three body fields. These are the
 * compared-number code from a hidden radio group, the match kind from a combo and the draw window
 * from a spin box. conditionFields writes them in that order, and showConditionFields reads them
 * back by position.
 */
#include "ui/filter_dialogs/kinds/flt_his_kj_dialog.h"

#include <QComboBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/filter_dialogs/number_texts.h"
#include "core/filters/settings_text.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/filter_dialogs/radio_choice_group.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr std::string_view kKinds[] = {"所有开奖", "组三特征", "组六特征", "组选两码",
                                       "定位两码", "任位两码", "差值两码"};
// Upper bound of the window spin box, and also the value shown for a stored "所有" window.
constexpr int kMaxWindow = 100000;
// The lottery without trial numbers.
constexpr int kGameWithoutTry = 33;

}  // namespace

TfrmFltHisKj::TfrmFltHisKj(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupBaseForm(context, 450, "历史开奖", ChoiceOptions{}, parent) {
    cbxItem_ = namedComboBox("cbxItem", textList(kKinds), this);
    edtIssue_ = new QSpinBox(this);
    edtIssue_->setObjectName(QStringLiteral("edtIssue"));
    edtIssue_->setRange(1, kMaxWindow);
    edtIssue_->setValue(10);
    codeType_ = new RadioChoiceGroup(
        QStringLiteral("号码类型"),
        {{"rdbResult", QStringLiteral("中奖号"), "R"}, {"rdbTry", QStringLiteral("试机号"), "S"}}, 0, this);
    codeType_->setObjectName(QStringLiteral("grpCodeType"));
    // Never shown, so a new condition keeps the group's first choice, "R", unless a loaded line
    // stores another code.
    codeType_->setVisible(false);
    codeType_->setEnabled(context.indicators.gameId != kGameWithoutTry);
    editorLayout()->addWidget(labelledRow(QStringLiteral("选择项目："), cbxItem_, this));
    editorLayout()->addWidget(labelledRow(QStringLiteral("期数范围： 前"), edtIssue_, this, QStringLiteral("期")));
    editorLayout()->addWidget(codeType_);
    editorLayout()->addStretch();
    setAssistantButtons(false, false);
}

// Numbers compared, kind, window.
std::optional<filters::BodyFields> TfrmFltHisKj::conditionFields() {
    return filters::BodyFields{codeType_->stored(), utf8(cbxItem_->currentText()), std::to_string(edtIssue_->value())};
}

void TfrmFltHisKj::showConditionFields(const filters::BodyFields& fields) {
    codeType_->showStored(fields[0]);
    // An unknown kind text gives index -1, which leaves the combo blank.
    cbxItem_->setCurrentIndex(cbxItem_->findText(qs(fields[1])));
    // "所有" (every draw) reaches beyond any window the field can hold.
    if (fields[2] == "所有")
        edtIssue_->setValue(kMaxWindow);
    else if (const auto n = filters::parseInteger(fields[2]))
        edtIssue_->setValue(*n);
}

}  // namespace cf::ui
