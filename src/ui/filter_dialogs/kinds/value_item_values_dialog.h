#pragma once
// The value filter dialogs made of one item list and the item's values in
// a value frame, kept or removed with radio buttons of their own: item ":"
// values (常用指标, 个数过滤, 振幅过滤).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/filter_dialogs/key_value_dialog.h"

namespace cf::ui {

// What "过滤助手" does with the range the user took.
enum class AnswerTaken { Unused, TicksValues, SelectsItemAndTicksValues };

struct ItemValuesLayout {
    std::string_view kind;
    int helpContext = 0;
    QString choiceTitle;
    const char* itemBoxName = nullptr;
    QString itemLabel;
    std::vector<std::string_view> items;
    QString valuesTitle;
    TfraValSel::Mode mode = TfraValSel::Mode::Range;
    int columns = 5;
    std::function<std::vector<std::string>(const std::string& item)> valuesOf;
    bool missStatistics = true;
    bool toleranceAssistant = false;
    AnswerTaken answer = AnswerTaken::Unused;
};

class ItemValuesDialog : public KeyValueDialog {
    Q_OBJECT
protected:
    ItemValuesDialog(const app::FilterDialogContext& context, const ItemValuesLayout& layout, QWidget* parent);

private:
    AnswerUse answerUse(AnswerTaken taken, QComboBox* items);
};

}  // namespace cf::ui
