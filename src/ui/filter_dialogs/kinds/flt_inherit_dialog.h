#pragma once
// TfrmFltInherit: the dialog of 号码遗传. A reference code, taken from a
// chosen issue's result ("历史期号：") and editable in three digit boxes, the
// kind of inheritance ("[过滤项目]") and the counts ("[遗传个数]"):
// code "|" kind ":" counts, e.g. 123|同位遗传号码:2,3. The code is kept in the
// line, so a condition keeps its reference when later draws come in.

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

class CodeBoxes;

class TfrmFltInherit : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFltInherit(const app::FilterDialogContext& context, QWidget* parent = nullptr);

private:
    QComboBox* cbxIssue_ = nullptr;
    CodeBoxes* code_ = nullptr;
};

}  // namespace cf::ui
