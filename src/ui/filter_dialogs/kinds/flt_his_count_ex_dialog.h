#pragma once
// TfrmFltHisCountEx: the dialog of 历史个数. A group of digit classes
// ("[选择项目]"), one of its classes ("[号码类型]") and how many positions of
// a code hold a digit of that class ("[选择个数]"): group "|" class number
// and name ":" counts, e.g. 冷温热|3热号个数:0,1. A panel names the digits
// of each class at the selected issue.

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

class DigitClassPanel;

class TfrmFltHisCountEx : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFltHisCountEx(const app::FilterDialogContext& context, QWidget* parent = nullptr);

private:
    void groupChosen();
    KeyPart classPart();

    QComboBox* cbxItem_ = nullptr;
    QComboBox* cbxCodeType_ = nullptr;
    DigitClassPanel* digitClasses_ = nullptr;
};

}  // namespace cf::ui
