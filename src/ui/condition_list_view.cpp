/*
 * Copies a ConditionList into a QListWidget line by line with each line's selection, and reads the
 * widget's selection back by index. Both directions assume row i of the widget is line i of the
 * list.
 */
#include "ui/condition_list_view.h"

#include <QListWidget>

#include "app/filter_dialogs/condition_list.h"
#include "ui/qt_text.h"

namespace cf::ui {

void showConditionList(QListWidget& view, const app::ConditionList& list) {
    view.clear();
    const auto& lines = list.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        view.addItem(qs(lines[i]));
        view.item(static_cast<int>(i))->setSelected(list.isSelected(i));
    }
    if (list.current() >= 0) {
        // NoUpdate moves the current row without disturbing the selection just set.
        view.setCurrentRow(list.current(), QItemSelectionModel::NoUpdate);
        view.scrollToItem(view.item(list.current()));
    }
}

void takeListSelection(const QListWidget& view, app::ConditionList& list) {
    std::vector<bool> selected;
    // currentRow() is -1 when no row is current, and that value is passed on as it is.
    for (int i = 0; i < view.count(); ++i) selected.push_back(view.item(i)->isSelected());
    list.setSelection(std::move(selected), view.currentRow());
}

}  // namespace cf::ui
