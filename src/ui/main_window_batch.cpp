// The main window's batch commands: "批量过滤" and "批量方案过滤(X)" open the
// batch filter window, which may open the batch validation.

#include "ui/batch_flt_validate_dialog.h"
#include "ui/batch_flt_window.h"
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

}  // namespace cf::ui
