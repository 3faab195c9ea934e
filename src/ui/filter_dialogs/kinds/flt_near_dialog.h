#pragma once
// TfrmFltNear: the dialog of 邻期组合. The sum or difference of a code's digit
// and the reference result's at one position ("①选择项目") and its values
// ("②选择号码"): kind "|" position ":" values, e.g. 邻期位和|百位:9.
// "全部=>>" removes what the reference result gave against the draw before it.

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

class TfrmFltNear : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFltNear(const app::FilterDialogContext& context, QWidget* parent = nullptr);
};

}  // namespace cf::ui
