// codefilter: the desktop program.

#include <QApplication>
#include <QMessageBox>

#include <iostream>

#include "app/main_window_caption.h"
#include "app/program_start.h"
#include "ui/codefilter_program.h"
#include "ui/command_line.h"
#include "ui/qt_text.h"
#include "ui/translations.h"

// The application and everything the program builds live in this frame. runCodefilter's program
// object is destroyed before `app` goes.
int main(int argc, char** argv) {
    // Before the application, which needs a display.
    const auto arguments = cf::ui::readProgramArguments(
        argc, argv, {"codefilter", "Three-digit lottery bet filtering.", true}, std::cout, std::cerr);
    // Ends before any application or window is created when the arguments call for it.
    if (arguments.exitStatus) return *arguments.exitStatus;

    QApplication app(argc, argv);
    cf::ui::installQtTranslations(app);
    QApplication::setApplicationName(cf::ui::qs(cf::app::kStartTitle));
    try {
        return cf::ui::runCodefilter(app, arguments.home);
    } catch (const cf::app::ProgramFolderError& e) {
        std::cerr << "codefilter: " << e.what() << '\n';
        QMessageBox::critical(nullptr, QStringLiteral("系统提示"), QString::fromUtf8(e.what()));
        return 2;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("系统提示"), QString::fromUtf8(e.what()));
        return 1;
    }
}
