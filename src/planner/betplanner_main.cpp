// betplanner: the betting plan calculator on its own.

#include <QApplication>
#include <QScreen>

#include <iostream>

#include "app/invest_form.h"
#include "app/planner_config.h"
#include "ui/command_line.h"
#include "ui/invest_dialog.h"
#include "ui/qt_text.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
    // Before the application, which needs a display.
    const auto arguments = cf::ui::readProgramArguments(
        argc, argv, {"betplanner", "Betting plan calculator for three-digit lotteries.", false}, std::cout, std::cerr);
    // When the arguments call for an exit, their status is returned before any window is built.
    if (arguments.exitStatus) return *arguments.exitStatus;

    QApplication app(argc, argv);
    cf::ui::installQtTranslations(app);
    const QString caption = cf::ui::qs(cf::app::kPlannerCaption);
    QApplication::setApplicationName(caption);

    // The configuration is read once here, and only its home page is passed to the window.
    const cf::base::TExtIniFile config(cf::app::plannerConfigPath(cf::app::processPlannerConfigSources()));
    cf::ui::TfrmInvest window(caption, nullptr, nullptr, cf::ui::qs(cf::app::plannerHomePage(config)));
    const QRect screen = window.screen()->availableGeometry();
    // Moves the window so that its centre meets the centre of the screen's available area.
    window.move(screen.center() - window.rect().center());
    window.show();
    // The event loop's result is the exit status.
    return app.exec();
}
