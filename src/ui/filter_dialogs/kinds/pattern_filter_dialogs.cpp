#include "ui/filter_dialogs/filter_dialog_registry.h"

namespace cf::ui {

std::vector<FilterDialogEntry> patternFilterDialogs() { return {}; }

}  // namespace cf::ui
