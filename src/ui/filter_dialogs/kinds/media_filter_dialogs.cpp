/*
 * Lists the media filter kinds. Each intersection entry builds its dialog with its own name, while
 * the other entries go through dialogEntry.
 */
#include "ui/filter_dialogs/filter_dialog_registry.h"
#include "ui/filter_dialogs/kinds/flt_intersection_ex_dialog.h"
#include "ui/filter_dialogs/kinds/flt_shot_avg_dialog.h"
#include "ui/filter_dialogs/kinds/flt_sup_fb_dialog.h"
#include "ui/filter_dialogs/kinds/flt_sup_mcomp_dialog.h"
#include "ui/filter_dialogs/kinds/flt_sup_media_dialog.h"

namespace cf::ui {

namespace {

// One dialog serves both 交集 kinds; its note names which.
FilterDialogEntry intersectionEntry(std::string_view name) {
    // The factory passes the entry's name to the constructor along with the context and parent.
    return {name, [name](const app::FilterDialogContext& context, QWidget* parent) -> std::unique_ptr<TfrmFltBase> {
                return std::make_unique<TfrmFltIntersectionEx>(name, context, parent);
            }};
}

}  // namespace

// Entries are returned in this order.
std::vector<FilterDialogEntry> mediaFilterDialogs() {
    return {
        dialogEntry<TfrmFltSupMedia>("超级媒体"),
        dialogEntry<TfrmFltShotAvg>("平均命中"),
        intersectionEntry("交集滤除"),
        intersectionEntry("交集保留"),
        dialogEntry<TfrmFltSupFB>("超级分布"),
        dialogEntry<TfrmFltSupMComp>("超级对比"),
    };
}

}  // namespace cf::ui
