#pragma once
// TfrmFltXDBitSmall: the dialog of 相对大小. The largest, middle or smallest
// digit ("①选择项目"), where it stands ("②号码位置", stored as "*", "H", "T",
// "O") and its digits ("③选择号码"): item "|" position ":" digits.

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

class TfrmFltXDBitSmall : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFltXDBitSmall(const app::FilterDialogContext& context, QWidget* parent = nullptr);
};

}  // namespace cf::ui
