// codefilter: the desktop program.

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>

#include <optional>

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
#include "ui/translations.h"

namespace {

std::optional<cf::base::DateTime> programFileTime() {
    QFileInfo exe(QCoreApplication::applicationFilePath());
    if (!exe.exists()) return std::nullopt;
    QDateTime t = exe.lastModified();
    return cf::base::DateTime{t.date().year(), t.date().month(), t.date().day(),
                              t.time().hour(), t.time().minute(), t.time().second()};
}

std::optional<std::filesystem::path> homeOption(const QApplication& app) {
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption home("home", "Program folder (working files, configuration, data).", "DIR");
    parser.addOption(home);
    parser.process(app);
    if (!parser.isSet(home)) return std::nullopt;
    return parser.value(home).toStdString();
}

int run(QApplication& app) {
    auto env = cf::app::startProgram(homeOption(app));
    QApplication::setApplicationName(cf::ui::qs(cf::app::kApplicationTitle));
    cf::ui::QtDialogs dialogs(nullptr);
    cf::ui::TfrmProgress progress;
    const int game = cf::app::readKey(*env.config, cf::app::config::kCurLotteryId);
    cf::data::Tdm3D db(env.folder, game);
    cf::app::DatabaseHistory history(db);
    cf::app::SystemClock clock;
    cf::app::MainSession session({env.folder, *env.config, dialogs, progress, history, clock}, db.GameName(game));
    session.start();
    cf::ui::MainWindow window(cf::ui::qs(cf::app::mainWindowCaption("", "0", programFileTime())), session, dialogs);
    window.setDrawDatabase(&db);
    progress.setParent(&window, Qt::Dialog);
    window.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    cf::ui::installQtTranslations(app);
    QApplication::setApplicationName(cf::ui::qs(cf::app::kStartTitle));
    try {
        return run(app);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("系统提示"), QString::fromUtf8(e.what()));
        return 1;
    }
}
