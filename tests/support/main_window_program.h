#pragma once
// The main window over a program folder as the program starts it, with fake
// dialogs and progress, no draw history or a list of draws, and a clock fixed
// on 2009-01-20 09:05, when the day's first issue is still open.

#include <memory>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/draw_history_view.h"
#include "app/main_session.h"
#include "support/fake_dialogs.h"
#include "support/list_history.h"
#include "ui/main_window.h"

namespace cf::test {

class FixedClock : public app::Clock {
public:
    base::DateTime now() const override { return {2009, 1, 20, 9, 5, 0}; }
};

// Over a history of draws, the session is that of the game "江西时时彩".
struct MainWindowProgram {
    explicit MainWindowProgram(const std::filesystem::path& home, std::vector<number::Draw> draws = {})
        : folder(home),
          config(folder.path("sschmx.ini")),
          history(historyOf(std::move(draws))),
          session({folder, config, dialogs, progress, *history, clock}, gameOf(*history)) {
        session.start();
        window = std::make_unique<ui::MainWindow>("test", session, dialogs);
        window->show();
    }
    base::ProgramFolder folder;
    base::TExtIniFile config;
    FakeDialogs dialogs;
    FakeProgress progress;
    std::unique_ptr<app::DrawHistoryView> history;
    FixedClock clock;
    app::MainSession session;
    std::unique_ptr<ui::MainWindow> window;

private:
    static std::unique_ptr<app::DrawHistoryView> historyOf(std::vector<number::Draw> draws) {
        if (draws.empty()) return std::make_unique<app::NoDrawHistory>();
        return std::make_unique<ListHistory>(std::move(draws));
    }
    static std::string gameOf(const app::DrawHistoryView& history) {
        return history.history().empty() ? "时时彩" : "江西时时彩";
    }
};

}  // namespace cf::test
