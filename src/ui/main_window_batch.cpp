// The main window's batch commands: "批量过滤" and "批量方案过滤(X)" open the
// batch filter window, which may open the batch validation; "滤除结果查看"
// opens the filtered-out view and adds the codes it gives back.

#include "app/batch_reclaim.h"
#include "ui/batch_flt_validate_dialog.h"
#include "ui/batch_flt_window.h"
#include "ui/filter_tz_window.h"
#include "ui/main_window.h"

namespace cf::ui {

void MainWindow::openBatchFilter() {
    // The run keeps the issue it started for, as the window's own run does.
    const number::IndicatorContext atStart = session_.indicators();
    const filters::FilterContext context{atStart, session_.programFolder()};
    auto validate = [this](std::vector<analysis::TFltProjectSet> plans, analysis::BatchTolerance tolerance) {
        ValidationServices services{dialogs_,           session_.config(), session_.programFolder(),
                                    session_.indicators(), session_.progress(), session_.clock(), db_};
        TfrmBatchFltValidate window(std::move(plans), tolerance, services, this);
        window.exec();
    };
    TfrmBatchFlt window({dialogs_, session_.config(), session_.progress(), context, session_.programFolder(),
                         atStart.selectedIssue, validate},
                        this);
    connect(&window, &TfrmBatchFlt::betSetChanged, this, &MainWindow::reloadBetResult);
    window.exec();
}

void MainWindow::openFilteredOut() {
    const auto files = session_.chip().result().files();
    if (!std::filesystem::exists(files.removed)) {
        dialogs_.captionedInformation("请执行过滤操作。", "系统提示");
        return;
    }
    TfrmFilterTZ window({dialogs_, session_.config(), files, app::filterMemoLines(session_.factory()),
                         session_.programSettings().userFolder},
                        this);
    window.exec();
    if (window.reclaimed().empty()) return;
    if (auto s = app::reclaimCodes(files, window.reclaimed()); !s) dialogs_.warning(s.message());
    reloadBetResult();
}

}  // namespace cf::ui
