/*
 * A key/value dialog made from an ItemValuesLayout. An item combo is the only key, the value grid
 * is filled from the item through layout.valuesOf, and a range assistant is keyed on the item.
 * answerUse picks how assistant answers reach the widgets.
 */
#include "ui/filter_dialogs/kinds/value_item_values_dialog.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace cf::ui {

ItemValuesDialog::ItemValuesDialog(const app::FilterDialogContext& context, const ItemValuesLayout& layout,
                                   QWidget* parent)
    : KeyValueDialog(context, layout.helpContext, layout.kind, ownChoice(layout.choiceTitle), parent) {
    QComboBox* items = addComboPart(layout.itemBoxName, layout.itemLabel, choices(layout.items));
    addValues(layout.valuesTitle, layout.mode, layout.columns,
              [valuesOf = layout.valuesOf](const std::vector<std::string>& key) { return valuesOf(key[0]); });
    addRangeAssistant([](const std::vector<std::string>& key) { return key[0]; }, answerUse(layout.answer, items));
    setAssistantButtons(layout.missStatistics, layout.toleranceAssistant);
}

AnswerUse ItemValuesDialog::answerUse(AnswerTaken taken, QComboBox* items) {
    switch (taken) {
        case AnswerTaken::Unused: return {};
        case AnswerTaken::TicksValues: return ticksAnswer();
        case AnswerTaken::SelectsItemAndTicksValues:
            // The answer's item is looked up by item data. An item not found, or an answer without
            // bounds, changes nothing. Otherwise the item is selected first and then the values
            // are ticked.
            return [this, items](const app::AssistantAnswer& answer) {
                const int index = items->findData(qs(answer.item));
                if (index < 0 || !app::answerBounds(answer)) return;
                items->setCurrentIndex(index);
                tickAnswer(answer);
            };
    }
    // Reached only for a value outside the listed enumerators, and gives no answer handler.
    return {};
}

}  // namespace cf::ui
