// codefilter: the desktop program.

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>

#include <optional>

#include "app/config_keys.h"
#include "app/main_window_caption.h"
#include "app/program_start.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace {

std::optional<cf::base::DateTime> programFileTime() {
    QFileInfo exe(QCoreApplication::applicationFilePath());
    if (!exe.exists()) return std::nullopt;
    QDateTime t = exe.lastModified();
    return cf::base::DateTime{t.date().year(), t.date().month(), t.date().day(),
                              t.time().hour(), t.time().minute(), t.time().second()};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(cf::ui::qs(cf::app::kStartTitle));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption home("home", "Program folder (working files, configuration, data).", "DIR");
    parser.addOption(home);
    parser.process(app);

    std::optional<std::filesystem::path> homeOption;
    if (parser.isSet(home)) homeOption = parser.value(home).toStdString();

    try {
        auto env = cf::app::startProgram(homeOption);
        QApplication::setApplicationName(cf::ui::qs(cf::app::kApplicationTitle));
        cf::ui::MainWindow window(cf::ui::qs(cf::app::mainWindowCaption("", "0", programFileTime())));
        window.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("系统提示"), QString::fromUtf8(e.what()));
        return 1;
    }
}
