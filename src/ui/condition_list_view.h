#pragma once
// A QListWidget showing an app::ConditionList, and the user's selection in
// it taken back into the list: shared by the condition list dialogs and the
// absolute-keep list.

class QListWidget;

namespace cf::app {
class ConditionList;
}

namespace cf::ui {

// Fills `view` with the lines and their selection; the current line is made
// current and scrolled to. The caller blocks its own selection handling.
void showConditionList(QListWidget& view, const app::ConditionList& list);

// The selection the user left in `view` into `list`.
void takeListSelection(const QListWidget& view, app::ConditionList& list);

}  // namespace cf::ui
