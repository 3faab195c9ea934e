#include "ui/codefilter_program.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>

#include "app/clock.h"
#include "app/config_keys.h"
#include "app/database_history.h"
#include "app/main_session.h"
#include "app/main_window_caption.h"
#include "app/program_start.h"
#include "ui/main_window.h"
#include "ui/progress_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

std::optional<base::DateTime> programFileTime() {
    QFileInfo exe(QCoreApplication::applicationFilePath());
    if (!exe.exists()) return std::nullopt;
    QDateTime t = exe.lastModified();
    return base::DateTime{t.date().year(), t.date().month(),  t.date().day(),
                          t.time().hour(), t.time().minute(), t.time().second()};
}

// Shows `child` over `parent` while both live. The child stays owned by its
// creator: the link is cut before the parent goes, so the parent never
// deletes it.
class TransientParent {
public:
    TransientParent(QWidget& child, QWidget& parent) : child_(child) { child_.setParent(&parent, Qt::Dialog); }
    ~TransientParent() { child_.setParent(nullptr, Qt::Dialog); }
    TransientParent(const TransientParent&) = delete;
    TransientParent& operator=(const TransientParent&) = delete;

private:
    QWidget& child_;
};

}  // namespace

int runCodefilter(QApplication& app, const std::optional<std::filesystem::path>& home) {
    auto env = app::startProgram(home);
    QApplication::setApplicationName(qs(app::kApplicationTitle));
    QtDialogs dialogs(nullptr);
    TfrmProgress progress;
    const int game = app::readKey(*env.config, app::config::kCurLotteryId);
    data::Tdm3D db(env.folder, game);
    app::DatabaseHistory history(db);
    app::SystemClock clock;
    app::MainSession session({env.folder, *env.config, dialogs, progress, history, clock}, db.GameName(game));
    session.start();
    MainWindow window(qs(app::mainWindowCaption("", "0", programFileTime())), session, dialogs);
    window.setDrawDatabase(&db);
    const TransientParent progressOverWindow(progress, window);
    window.show();
    return app.exec();
}

}  // namespace cf::ui
