// The main window's "查询统计": one window, made on the first command and
// brought back to the front on later ones; "图表统计": a new window each time.

#include "ui/kj_data_stat_form.h"
#include "ui/main_window.h"
#include "ui/query_stat_dialog.h"

namespace cf::ui {

void MainWindow::openQueryStats() {
    if (queryStats_ == nullptr)
        queryStats_ = new TfrmQueryStat(session_.indicators(), dialogs_, session_.config(), this);
    queryStats_->showNormal();
    queryStats_->raise();
    queryStats_->activateWindow();
}

void MainWindow::openStatPages(int kind) {
    if (db_ != nullptr) ui::openStatPages(*db_, session_.folder(), session_.config(), dialogs_, this, kind);
}

}  // namespace cf::ui
