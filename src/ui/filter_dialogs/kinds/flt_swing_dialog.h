#pragma once
// TfrmFltSwing: the dialog of 振幅过滤. An item ("①选择项目") and the changes
// of its value from the previous draw ("②选择号码"): item ":" differences.
// "全部=>>" adds, per item, the change between the last two draws.

#include "ui/filter_dialogs/kinds/value_item_values_dialog.h"

namespace cf::ui {

class TfrmFltSwing : public ItemValuesDialog {
    Q_OBJECT
public:
    TfrmFltSwing(const app::FilterDialogContext& context, QWidget* parent = nullptr);
};

}  // namespace cf::ui
