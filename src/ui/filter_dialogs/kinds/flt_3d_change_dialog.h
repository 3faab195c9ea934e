#pragma once
// TfrmFlt3DChange: the dialog of 3D变换. The transform (合值变换 "H" or
// 差值变换 "C"), its type (3D变2D "2D" or 3D变1D "1D") and the transformed
// codes ("[选择变换后号码]"): mode "|" type ":" values, e.g. H|2D:00,11.
// "全部=>>" removes the reference result's transforms.

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

class TfrmFlt3DChange : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFlt3DChange(const app::FilterDialogContext& context, QWidget* parent = nullptr);
};

}  // namespace cf::ui
