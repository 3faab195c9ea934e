#pragma once
// TfrmFltCodeCharact: the dialog of 特征过滤. A feature ("①选择项目"), the
// feature strings it can take ("②选择特征") and the digit classes behind it:
// feature ":" strings, e.g. 奇偶特征:奇偶奇,偶奇偶.

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

class TfrmFltCodeCharact : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFltCodeCharact(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    // The features the dialog offers, in list order.
    static const std::vector<std::string_view>& features();
};

}  // namespace cf::ui
