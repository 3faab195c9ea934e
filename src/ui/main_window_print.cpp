// The main window's "打印": the bet result goes to "~TempData.txt" and the
// print dialog makes its outputs from there.

#include <QDesktopServices>
#include <QUrl>

#include <exception>

#include "app/print_chip_settings.h"
#include "app/print_listing.h"
#include "base/date_time.h"
#include "data/dm_3d.h"
#include "ui/main_window.h"
#include "ui/print_program_starter.h"
#include "ui/print_set_dialog.h"
#include "ui/qt_text.h"

namespace cf::ui {

app::PrintHeader MainWindow::printHeader() const {
    // Only the date part of the current local time is kept, so both printed dates carry no time of
    // day.
    const base::DateTime today = base::localNow().dateOnly();
    const std::string& issue = session_.indicators().selectedIssue;
    // Without a database, the draw date falls back to today. With one, today is passed to
    // IssueDate as its default value for the selected issue.
    const base::DateTime drawDate = db_ != nullptr ? db_->IssueDate(db_->LotteryId(), issue, today) : today;
    return {session_.gameName(), issue, base::formatDate(drawDate), base::formatDate(today)};
}

void MainWindow::openPrint() {
    const auto& bets = session_.chip().result().codes();
    // With no codes, the user is told there is nothing to print and no file is written.
    if (bets.empty()) return dialogs_.information(app::kNoBetsToPrint);
    if (auto written = app::writePrintBets(session_.folder().path(app::kPrintBetsName), bets); !written) {
        return dialogs_.error(written.message());
    }
    // The starter is declared before the dialog, so it outlives dialog.exec() and everything the
    // dialog starts through it.
    DetachedProgramStarter starter;
    const auto writeChipSettings = [this](const std::filesystem::path& file,
                                          app::ChipSettingsParts parts) -> base::Status {
        // Any exception from writing the settings text is turned into a failed Status carrying its
        // message, so the print dialog only ever receives a status.
        try {
            return app::writeChipSettingsText(file, session_.chip(), session_.validationFilters(), session_.panel(),
                                              parts);
        } catch (const std::exception& e) {  // a filter that cannot be built
            return base::Status::failure(e.what());
        }
    };
    const auto openDocument = [](const std::filesystem::path& file) {
        // The written file is handed to the desktop's default application for its type, and
        // success is reported as a bool.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(qpath(file)));
    };
    // The game id comes from the database when one is open, and otherwise from the configured
    // current lottery key, the same choice openChart makes.
    const int game = db_ != nullptr ? db_->LotteryId() : app::readKey(session_.config(), app::config::kCurLotteryId);
    TfrmPrintSet dialog({dialogs_, session_.config(), session_.folder(), printHeader(), game,
                         session_.programSettings().userFolder, writeChipSettings, starter, openDocument},
                        this);
    dialog.exec();
}

}  // namespace cf::ui
