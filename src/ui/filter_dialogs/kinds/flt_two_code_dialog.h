#pragma once
// TfrmFltTwoCode: the dialog of 二码过滤. The pair type ("①二码类型", stored
// as its mode digit) and the pairs ("②选择二码"): mode ":" pairs.

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

class TfrmFltTwoCode : public KeyValueDialog {
    Q_OBJECT
public:
    TfrmFltTwoCode(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    // "00" to "99" for the positional modes; the 45 box pairs ("01" to "89",
    // two different digits, smaller first) for 组选二码 ("3").
    static std::vector<std::string> pairsOf(std::string_view mode);
};

}  // namespace cf::ui
