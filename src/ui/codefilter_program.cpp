/*
 * Builds the running program. Parts creates the environment, game id, database, history and
 * session, starts the session, then makes the main window and ties the progress window over it.
 * runCodefilter keeps the program on its stack for the event loop, so everything is torn down,
 * window first, after exec returns.
 */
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

// The executable's modification time for the caption, or none when the file cannot be found.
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
    // Qt::Dialog keeps the child a separate top-level window shown over the parent rather than
    // embedded in it.
    TransientParent(QWidget& child, QWidget& parent) : child_(child) { child_.setParent(&parent, Qt::Dialog); }
    // Detaching before the parent's destructor runs stops Qt from deleting the child with its
    // parent's children.
    ~TransientParent() { child_.setParent(nullptr, Qt::Dialog); }
    TransientParent(const TransientParent&) = delete;
    TransientParent& operator=(const TransientParent&) = delete;

private:
    QWidget& child_;
};

}  // namespace

// Made in this order, and gone in the reverse one: the window first, the
// database last.
struct CodefilterProgram::Parts {
    // Members start in declaration order, not list order. session is built from dialogs, progress,
    // history and clock, all declared before it, and db from env and game. Moving a declaration
    // below its user would hand it an unconstructed object.
    explicit Parts(const std::optional<std::filesystem::path>& home)
        : env(app::startProgram(home)),
          game(app::readKey(*env.config, app::config::kCurLotteryId)),
          db(env.folder, game),
          history(db),
          session({env.folder, *env.config, dialogs, progress, history, clock}, db.GameName(game)) {
        session.start();
        window = std::make_unique<MainWindow>(qs(app::mainWindowCaption("", "0", programFileTime())), session, dialogs);
        window->setDrawDatabase(&db);
        // Declared last, so it is destroyed first and detaches the progress window while the main
        // window still exists.
        progressOverWindow.emplace(progress, *window);
    }

    app::ProgramEnvironment env;
    int game;
    QtDialogs dialogs{nullptr};
    TfrmProgress progress;
    data::Tdm3D db;
    app::DatabaseHistory history;
    app::SystemClock clock;
    app::MainSession session;
    std::unique_ptr<MainWindow> window;
    std::optional<TransientParent> progressOverWindow;
};

CodefilterProgram::CodefilterProgram(const std::optional<std::filesystem::path>& home) {
    // Replaces the start title that main set, before the program's parts are built.
    QApplication::setApplicationName(qs(app::kApplicationTitle));
    parts_ = std::make_unique<Parts>(home);
}

CodefilterProgram::~CodefilterProgram() = default;

MainWindow& CodefilterProgram::window() { return *parts_->window; }

int runCodefilter(QApplication& app, const std::optional<std::filesystem::path>& home) {
    CodefilterProgram program(home);
    program.window().show();
    return app.exec();
}

}  // namespace cf::ui
