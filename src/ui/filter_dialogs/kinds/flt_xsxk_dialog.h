#pragma once
// TfrmFltXSXK: the dialog of 号码生克. Digit A at position A ("号   码A："),
// the relation ("生克关系：" 相生 "S" or 相克 "K") and the B digits at another
// position B ("号   码B：", "选择B号"): "A" position ":" digit, relation,
// "B" position ":" digits, e.g. A1:5SB3:0,5.

#include "ui/filter_dialogs/keep_remove_dialog.h"

class QComboBox;
class QPushButton;

namespace cf::ui {

class RadioChoiceGroup;
class TfraValSel;

class TfrmFltXSXK : public TFltSupBaseForm {
    Q_OBJECT
public:
    TfrmFltXSXK(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

private:
    // The statistics page of the hundreds and tens digit pairs.
    static constexpr int kPairPage = 31;

    QPushButton* historyButton();
    void positionAChosen();

    QComboBox* cbxBitA_ = nullptr;
    QComboBox* cbxCodeA_ = nullptr;
    RadioChoiceGroup* relation_ = nullptr;
    QComboBox* cbxBitB_ = nullptr;
    TfraValSel* digitsB_ = nullptr;
};

}  // namespace cf::ui
