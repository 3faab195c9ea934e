// The main window's validation commands: the four "校验" menu items and "中奖查询".

#include "app/filter_run.h"
#include "ui/flt_validate_dialog.h"
#include "ui/main_window.h"
#include "ui/shot_query_dialog.h"

namespace cf::ui {

// Any std::exception while building the filters or the total range shows kBuildFailed, and no
// window opens. Validation runs before exec, so the window shows its results when it appears.
void MainWindow::openValidation(app::ValidateMode mode) {
    filters::TFilterFactory3D* factory = nullptr;
    std::pair<int, int> total;
    try {
        factory = &session_.validationFilters();
        total = app::totalRange(session_.panel());
    } catch (const std::exception&) {
        dialogs_.information(app::kBuildFailed);
        return;
    }
    ValidationServices services{dialogs_,           session_.config(),   session_.programFolder(), session_.indicators(),
                                session_.progress(), session_.clock(), db_};
    TfrmFltValidate window(*factory, services, session_.betSettingsCodes(), total, this);
    window.runValidation(mode);
    window.exec();
}

void MainWindow::openShotQuery() {
    // Without a database the command does nothing.
    if (!db_) return;
    TfrmShotQuery window(*db_, dialogs_, session_.config(), session_.programFolder(),
                         session_.indicators().selectedIssue, session_.clock(), session_.progress(), this);
    window.exec();
}

}  // namespace cf::ui
