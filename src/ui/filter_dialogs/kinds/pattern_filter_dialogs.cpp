/*
 * Lists the pattern filter kinds, each name paired with its dialog class, in the order returned.
 */
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/filter_dialogs/kinds/flt_code_charact_dialog.h"
#include "ui/filter_dialogs/kinds/flt_data_type_dialog.h"
#include "ui/filter_dialogs/kinds/flt_odd_even_dialog.h"
#include "ui/filter_dialogs/kinds/flt_xd_bit_small_dialog.h"

namespace cf::ui {

std::vector<FilterDialogEntry> patternFilterDialogs() {
    return {dialogEntry<TfrmFltOddEven>("奇偶过滤"),
            dialogEntry<TfrmFltBigSmall>("大小过滤"),
            dialogEntry<TfrmFlt012Lu>("012路过滤"),
            dialogEntry<TfrmFltXDBitSmall>("相对大小"),
            dialogEntry<TfrmFltCodeCharact>("特征过滤"),
            dialogEntry<TfrmFltDataType>("数据类型")};
}

}  // namespace cf::ui
