#pragma once
// TfrmFltCount: the dialog of 个数过滤. A counting item ("选择项目") and the
// counts 0 to 3 ("选择范围"): item ":" counts. "全部=>>" adds, per item, the
// reference result's count.

#include "ui/filter_dialogs/kinds/value_item_values_dialog.h"

namespace cf::ui {

class TfrmFltCount : public ItemValuesDialog {
    Q_OBJECT
public:
    TfrmFltCount(const app::FilterDialogContext& context, QWidget* parent = nullptr);
};

}  // namespace cf::ui
