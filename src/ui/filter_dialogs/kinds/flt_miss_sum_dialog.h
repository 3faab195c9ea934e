#pragma once
// TfrmFltMissSum: the dialog of 遗漏总值. The positions counted (tick boxes
// 百位, 十位, 个位, a mask of "Y" and "n"), the kind of miss ("[过滤项目]") and
// the totals ("[选择号码]"): mask "|" kind ":" totals, e.g.
// YYn|数字遗漏总值:5,6. "全部=>>" removes the totals the reference result had.

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

class PositionMask;

class TfrmFltMissSum : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFltMissSum(const app::FilterDialogContext& context, QWidget* parent = nullptr);

private:
    KeyPart positionPart();

    PositionMask* positions_ = nullptr;
};

}  // namespace cf::ui
