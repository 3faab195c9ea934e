/*
 * Collects the dialog entries of the five families into one list, built on first use, and finds a
 * kind's entry by a linear search on its name. EditSettings creates the dialog, loads the settings
 * into it, runs it modally, and writes the text back unless it was cancelled.
 */
#include "ui/filter_dialogs/filter_dialog_registry.h"

#include "ui/qt_text.h"

namespace cf::ui {

namespace {

const std::vector<FilterDialogEntry>& allDialogs() {
    // A function-local static is built once, on first call, and the language makes that
    // initialisation thread-safe.
    static const std::vector<FilterDialogEntry> all = [] {
        std::vector<FilterDialogEntry> list;
        // The families are appended in this order, which sets the search order used by find.
        for (auto family : {valueFilterDialogs, patternFilterDialogs, historyFilterDialogs, combinationFilterDialogs,
                            mediaFilterDialogs})
            for (FilterDialogEntry& entry : family()) list.push_back(std::move(entry));
        return list;
    }();
    return all;
}

const FilterDialogEntry* find(std::string_view name) {
    for (const FilterDialogEntry& entry : allDialogs())
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace

bool hasFilterDialog(std::string_view name) { return find(name) != nullptr; }

std::unique_ptr<TfrmFltBase> createFilterDialog(std::string_view name, const app::FilterDialogContext& context,
                                                QWidget* parent) {
    const FilterDialogEntry* entry = find(name);
    return entry ? entry->make(context, parent) : nullptr;
}

bool EditSettings(std::string_view name, std::string& settings, const app::FilterDialogContext& context,
                  QWidget* parent) {
    auto dialog = createFilterDialog(name, context, parent);
    // Kinds without a dialog leave `settings` untouched.
    if (!dialog) return false;
    dialog->SetSettingsText(settings);
    dialog->setWindowTitle(qs(name));
    dialog->exec();
    // Only the close button or Escape set Cancelled; accepting, or closing the window, falls
    // through and keeps the edits.
    if (dialog->Cancelled) return false;
    settings = dialog->GetSettingsText();
    return true;
}

}  // namespace cf::ui
