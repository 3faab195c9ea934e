/*
 * Lists the value filter kinds, each name paired with its dialog class through dialogEntry, in the
 * order returned.
 */
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/filter_dialogs/kinds/flt_count_dialog.h"
#include "ui/filter_dialogs/kinds/flt_item_del_dialog.h"
#include "ui/filter_dialogs/kinds/flt_mod_dialog.h"
#include "ui/filter_dialogs/kinds/flt_scale_dialog.h"
#include "ui/filter_dialogs/kinds/flt_sum_dialog.h"
#include "ui/filter_dialogs/kinds/flt_swing_dialog.h"

namespace cf::ui {

// Dialogs are created from these entries, keyed by the name.
std::vector<FilterDialogEntry> valueFilterDialogs() {
    return {dialogEntry<TfrmFltItemDel>("单值排除"), dialogEntry<TfrmFltSum>("常用指标"),
            dialogEntry<TfrmFltCount>("个数过滤"),   dialogEntry<TfrmFltSwing>("振幅过滤"),
            dialogEntry<TfrmFltMod>("余数过滤"),     dialogEntry<TfrmFltScale>("比例过滤")};
}

}  // namespace cf::ui
