/*
 * Lists the history filter kinds, each name paired with its dialog class through dialogEntry, in
 * the order returned.
 */
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/filter_dialogs/kinds/flt_3d_change_dialog.h"
#include "ui/filter_dialogs/kinds/flt_his_count_ex_dialog.h"
#include "ui/filter_dialogs/kinds/flt_his_kj_dialog.h"
#include "ui/filter_dialogs/kinds/flt_inherit_dialog.h"
#include "ui/filter_dialogs/kinds/flt_miss_sum_dialog.h"
#include "ui/filter_dialogs/kinds/flt_near_dialog.h"
#include "ui/filter_dialogs/kinds/flt_xsxk_dialog.h"

namespace cf::ui {

// Each entry's name is the kind name the dialog is registered under.
std::vector<FilterDialogEntry> historyFilterDialogs() {
    return {dialogEntry<TfrmFltHisKj>("历史开奖"),   dialogEntry<TfrmFltHisCountEx>("历史个数"),
            dialogEntry<TfrmFltInherit>("号码遗传"), dialogEntry<TfrmFltMissSum>("遗漏总值"),
            dialogEntry<TfrmFltNear>("邻期组合"),    dialogEntry<TfrmFlt3DChange>("3D变换"),
            dialogEntry<TfrmFltXSXK>("号码生克")};
}

}  // namespace cf::ui
