#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/filter_dialogs/kinds/flt_sup_fb_dialog.h"
#include "ui/filter_dialogs/kinds/flt_sup_mcomp_dialog.h"

namespace cf::ui {

std::vector<FilterDialogEntry> mediaFilterDialogs() {
    return {
        // The media dialogs, one entry per kind name.
        dialogEntry<TfrmFltSupFB>("超级分布"),
        dialogEntry<TfrmFltSupMComp>("超级对比"),
    };
}

}  // namespace cf::ui
