#pragma once
// The main window over a program folder as the program starts it, with fake
// dialogs and progress, no draw history and a clock fixed on 2009-01-20
// 09:05, when the day's first issue is still open.

#include <memory>

#include "app/clock.h"
#include "app/draw_history_view.h"
#include "app/main_session.h"
#include "support/fake_dialogs.h"
#include "ui/main_window.h"

namespace cf::test {

class FixedClock : public app::Clock {
public:
    base::DateTime now() const override { return {2009, 1, 20, 9, 5, 0}; }
};

struct MainWindowProgram {
    explicit MainWindowProgram(const std::filesystem::path& home)
        : folder(home), config(folder.path("sschmx.ini")), session({folder, config, dialogs, progress, history, clock}) {
        session.start();
        window = std::make_unique<ui::MainWindow>("test", session, dialogs);
        window->show();
    }
    base::ProgramFolder folder;
    base::TExtIniFile config;
    FakeDialogs dialogs;
    FakeProgress progress;
    app::NoDrawHistory history;
    FixedClock clock;
    app::MainSession session;
    std::unique_ptr<ui::MainWindow> window;
};

}  // namespace cf::test
