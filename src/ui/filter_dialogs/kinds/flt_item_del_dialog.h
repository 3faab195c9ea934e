#pragma once
// TfrmFltItemDel: the dialog of 单值排除. A past issue ("历史期号：") whose
// result fills the code frame ("开奖号码"), an item and one value: item ":"
// value. The value box follows the code in the frame, its value computed as
// it stood at the chosen issue; "全部=>>" adds that value for every item.

#include "core/number/indicator_context.h"
#include "ui/filter_dialogs/keep_remove_dialog.h"

class QComboBox;

namespace cf::ui {

class CodeBoxes;

class TfrmFltItemDel : public TFltSupBaseForm {
    Q_OBJECT
public:
    TfrmFltItemDel(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

private:
    void issueChosen();
    void itemChosen();
    // Selects the code's value of the item, when the frame holds a code.
    void showCodeValue();
    std::vector<std::string> allLines();

    number::IndicatorContext atIssue_;
    QComboBox* cbxIssue_ = nullptr;
    CodeBoxes* codes_ = nullptr;
    QComboBox* cbxItem_ = nullptr;
    QComboBox* cbxVal_ = nullptr;
};

}  // namespace cf::ui
