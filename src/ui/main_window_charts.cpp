// The main window's trend chart view: one window, made on the first request
// and kept. Asked for from a modal filter dialog it is modal too, so that it
// takes input over that dialog.

#include <QApplication>

#include "app/config_keys.h"
#include "app/config_settings.h"
#include "data/dm_3d.h"
#include "ui/main_window.h"
#include "ui/stat_analyse_window.h"

namespace cf::ui {

void MainWindow::openChart(int id) {
    if (charts_ == nullptr) {
        const int game =
            db_ != nullptr ? db_->LotteryId() : app::readKey(session_.config(), app::config::kCurLotteryId);
        charts_ = new TfrmStatAnalyse({session_.config(), dialogs_, session_.progress(), session_.programFolder(), game,
                                       session_.gameName(), db_, &session_.indicators()},
                                      this);
    }
    const Qt::WindowModality wanted =
        QApplication::activeModalWidget() != nullptr ? Qt::ApplicationModal : Qt::NonModal;
    if (charts_->windowModality() != wanted) {
        charts_->hide();  // modality changes only while hidden
        charts_->setWindowModality(wanted);
    }
    charts_->openChart(id);
    charts_->showMaximized();
    charts_->raise();
    charts_->activateWindow();
}

}  // namespace cf::ui
