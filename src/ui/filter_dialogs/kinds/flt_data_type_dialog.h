#pragma once
// TfrmFltDataType: the dialog of 数据类型. A category ("①选择类型") and its
// texts ("②选择号码"): category ":" texts, e.g. 基本类型:AAA.

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

class TfrmFltDataType : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFltDataType(const app::FilterDialogContext& context, QWidget* parent = nullptr);
};

}  // namespace cf::ui
