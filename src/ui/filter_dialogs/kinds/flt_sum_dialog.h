#pragma once
// TfrmFltSum: the dialog of 常用指标. An item ("①选择项目") and its values
// ("②选择号码"): item ":" values.

#include "ui/filter_dialogs/kinds/value_item_values_dialog.h"

namespace cf::ui {

class TfrmFltSum : public ItemValuesDialog {
    Q_OBJECT
public:
    TfrmFltSum(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    // The items the dialog offers, in list order.
    static const std::vector<std::string_view>& items();
};

}  // namespace cf::ui
