/*
 * Gives the registry the five combination filter dialogs in the listed order. Each dialogEntry
 * pairs a dialog type with the kind name it is registered under.
 */
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/filter_dialogs/kinds/flt_add_dan_dialog.h"
#include "ui/filter_dialogs/kinds/flt_shot_num_dialog.h"
#include "ui/filter_dialogs/kinds/flt_sub_dialog.h"
#include "ui/filter_dialogs/kinds/flt_two_code_dialog.h"

namespace cf::ui {

std::vector<FilterDialogEntry> combinationFilterDialogs() {
    return {dialogEntry<TfrmFltTwoCode>("二码过滤"), dialogEntry<TfrmFltSub>("差值组合"),
            dialogEntry<TfrmFltSumEnd>("合值组合"), dialogEntry<TfrmFltAddDan>("加胆过滤"),
            dialogEntry<TfrmFltShotNum>("匹配过滤")};
}

}  // namespace cf::ui
