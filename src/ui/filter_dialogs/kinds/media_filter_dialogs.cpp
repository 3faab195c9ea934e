#include "ui/filter_dialogs/filter_dialog_registry.h"

namespace cf::ui {

std::vector<FilterDialogEntry> mediaFilterDialogs() {
    return {
        // The media dialogs, one entry per kind name.
    };
}

}  // namespace cf::ui
