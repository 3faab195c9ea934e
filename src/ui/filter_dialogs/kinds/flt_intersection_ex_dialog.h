#pragma once
// TfrmFltIntersectionEx: the dialog of 交集滤除 and 交集保留. Each line is a
// code or compound bet (123, 0123,456,789) from the three-position selector
// or from a bet file; 交集滤除 removes the codes they cover, 交集保留 keeps
// only those.

#include <string>
#include <string_view>

#include "ui/filter_dialogs/condition_list_dialog.h"

namespace cf::ui {

class TfraChipCode;

class TfrmFltIntersectionEx : public TFltSupForm {
    Q_OBJECT
public:
    // `kind`: 交集滤除 or 交集保留, which the note under the list tells.
    TfrmFltIntersectionEx(std::string_view kind, const app::FilterDialogContext& context, QWidget* parent = nullptr);

    std::string BuildCondition() override;
    void ShowCondition(const std::string& line) override;

private:
    void importFile();

    std::string kind_;
    TfraChipCode* chipCode_ = nullptr;
};

}  // namespace cf::ui
