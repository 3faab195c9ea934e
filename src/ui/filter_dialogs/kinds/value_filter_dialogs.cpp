#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/filter_dialogs/kinds/flt_sum_dialog.h"

namespace cf::ui {

std::vector<FilterDialogEntry> valueFilterDialogs() {
    return {dialogEntry<TfrmFltSum>("常用指标")};
}

}  // namespace cf::ui
