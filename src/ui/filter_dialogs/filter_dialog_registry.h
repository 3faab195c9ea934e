#pragma once
// The editing dialog of each filter kind, by the kind's name, and the edit
// of one filter's settings through it (EditSettings).

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/filter_dialogs/filter_dialog_context.h"
#include "ui/filter_dialogs/filter_dialog_frame.h"

namespace cf::ui {

using FilterDialogMaker = std::function<std::unique_ptr<TfrmFltBase>(const app::FilterDialogContext&, QWidget*)>;

struct FilterDialogEntry {
    std::string_view name;
    FilterDialogMaker make;
};

// The dialogs of each family of kinds.
std::vector<FilterDialogEntry> valueFilterDialogs();
std::vector<FilterDialogEntry> patternFilterDialogs();
std::vector<FilterDialogEntry> historyFilterDialogs();
std::vector<FilterDialogEntry> combinationFilterDialogs();
std::vector<FilterDialogEntry> mediaFilterDialogs();

// Nothing for a name without a dialog of its own.
std::unique_ptr<TfrmFltBase> createFilterDialog(std::string_view name, const app::FilterDialogContext& context,
                                                QWidget* parent);
bool hasFilterDialog(std::string_view name);

// Shows the kind's dialog captioned `name` with `settings`; unless left with
// "关 闭", `settings` becomes the dialog's text and the result is true.
bool EditSettings(std::string_view name, std::string& settings, const app::FilterDialogContext& context,
                  QWidget* parent);

// Makes a dialog of type `Dialog` from (context, parent).
template <class Dialog>
FilterDialogEntry dialogEntry(std::string_view name) {
    return {name, [](const app::FilterDialogContext& context, QWidget* parent) -> std::unique_ptr<TfrmFltBase> {
                return std::make_unique<Dialog>(context, parent);
            }};
}

}  // namespace cf::ui
