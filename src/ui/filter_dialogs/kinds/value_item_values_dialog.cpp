#include "ui/filter_dialogs/kinds/value_item_values_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace cf::ui {

ItemValuesDialog::ItemValuesDialog(const app::FilterDialogContext& context, const ItemValuesLayout& layout,
                                   QWidget* parent)
    : KeyValueDialog(context, layout.helpContext, layout.kind, ownChoice(layout.choiceTitle), parent) {
    addComboPart(layout.itemBoxName, layout.itemLabel, choices(layout.items));
    addValues(layout.valuesTitle, layout.mode, layout.columns,
              [valuesOf = layout.valuesOf](const std::vector<std::string>& key) { return valuesOf(key[0]); });
    controls()->addWidget(addLaterButton("btnAssistant", QStringLiteral("过滤助手"), this));
    setAssistantButtons(layout.missStatistics, layout.toleranceAssistant);
}

}  // namespace cf::ui
