#pragma once
// TfrmFltMissSum: the dialog of 遗漏总值. The positions counted (tick boxes
// 百位, 十位, 个位, a mask of "Y" and "n"), the kind of miss ("[过滤项目]") and
// the totals ("[选择号码]"): mask "|" kind ":" totals, e.g.
// YYn|数字遗漏总值:5,6. "全部=>>" removes the totals the reference result had.

#include <array>

#include "ui/filter_dialogs/key_value_dialog.h"

class QCheckBox;

namespace cf::ui {

inline constexpr std::string_view kNoPosition = "请至少选择一个号码位！";

class TfrmFltMissSum : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFltMissSum(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    std::string BuildConditionBody() override;

private:
    KeyPart positionPart();
    std::string mask() const;
    void showMask(const std::string& mask);

    std::array<QCheckBox*, 3> positions_{};
};

}  // namespace cf::ui
