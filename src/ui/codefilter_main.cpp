// codefilter: the desktop program.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <optional>

#include "app/main_window_caption.h"
#include "ui/codefilter_program.h"
#include "ui/qt_text.h"
#include "ui/translations.h"

namespace {

std::optional<std::filesystem::path> homeOption(const QApplication& app) {
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption home("home", "Program folder (working files, configuration, data).", "DIR");
    parser.addOption(home);
    parser.process(app);
    if (!parser.isSet(home)) return std::nullopt;
    return parser.value(home).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    cf::ui::installQtTranslations(app);
    QApplication::setApplicationName(cf::ui::qs(cf::app::kStartTitle));
    try {
        return cf::ui::runCodefilter(app, homeOption(app));
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("系统提示"), QString::fromUtf8(e.what()));
        return 1;
    }
}
