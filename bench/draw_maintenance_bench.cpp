// The draw data window over 100,000 draws: opening it, and each add, correct
// and delete, both in the workflow alone and through the window with its table
// model and view (offscreen). Each should stay under 100 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>

#include <functional>
#include <string>

#include "app/clock.h"
#include "app/draw_maintenance.h"
#include "draw_database.h"
#include "ui/draw_maintenance_dialog.h"

namespace {

using namespace cf;

// The database is built on the first call and shared by every benchmark in this file. That first
// call inserts all 100,000 draws, so benchmarks call it before their timed loop.
bench::BenchDatabase& benchFolder() {
    static bench::BenchDatabase database("cf-draw-maintenance-bench");
    return database;
}
data::Tdm3D& benchDatabase() { return benchFolder().db(); }

// Any message means an action did not do what the bench measures.
class CountingDialogs : public app::Dialogs {
public:
    // Counts every message and question. Questions are always answered no.
    int shown = 0;
    void information(std::string_view) override { ++shown; }
    void warning(std::string_view) override { ++shown; }
    void error(std::string_view) override { ++shown; }
    bool question(std::string_view) override { return ++shown, false; }
    // File and folder requests act as if cancelled and are not counted.
    std::optional<app::FileDialogAnswer> openFile(const app::FileDialogRequest&) override { return std::nullopt; }
    std::optional<app::FileDialogAnswer> saveFile(const app::FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::filesystem::path> chooseFolder(std::string_view, const std::filesystem::path&) override {
        return std::nullopt;
    }
};

// Checked once after the loop, so one message in any iteration marks the whole run as failed.
void failOnMessages(benchmark::State& state, const CountingDialogs& dialogs) {
    if (dialogs.shown > 0) state.SkipWithError("the action showed a message");
}

// A draw newer than every stored one: it goes on top of the grid.
const std::string kNewIssue = "990101001";
app::DrawEntry newDraw() { return {kNewIssue, {2099, 1, 1}, {1899, 12, 30, 9, 8, 0}, "123", "0"}; }
// A stored draw from the middle of the history; the two times move it between
// its place and the end of its day (its issue fixes the date).
app::DrawEntry middleDraw(bool toEnd) {
    // Alternating the two entries makes each save change the stored time and result.
    return {"210101040", {2021, 1, 1}, {1899, 12, 30, toEnd ? 23 : 15, toEnd ? 59 : 38, 0}, toEnd ? "456" : "789",
            "0"};
}

// Adds the new draw and deletes it again; only the `timed` step counts.
enum class Timed { Add, Delete };
// Each iteration pairs an add with a remove, so the database ends as it began. For `Timed::Add`
// the clock is paused around `remove`; for `Timed::Delete` it is paused around `add` and resumed
// for `remove`.
void addAndDelete(benchmark::State& state, Timed timed, const std::function<void()>& add,
                  const std::function<void()>& remove) {
    for (auto _ : state) {
        if (timed == Timed::Delete) state.PauseTiming();
        add();
        if (timed == Timed::Add) state.PauseTiming(); else state.ResumeTiming();
        remove();
        if (timed == Timed::Add) state.ResumeTiming();
    }
}

// --- the workflow alone ---

struct Workflow {
    // `dialogs` and `history` are declared before `maintenance`, which takes references to both,
    // so they are built first.
    CountingDialogs dialogs;
    data::TKjInfo history{benchDatabase()};
    app::DrawMaintenance maintenance{benchDatabase(), history, dialogs};
};

// The history object is built once. Each iteration builds a fresh `DrawMaintenance`, so the
// opening cost is what is timed.
void BM_WorkflowOpen(benchmark::State& state) {
    CountingDialogs dialogs;
    data::TKjInfo history(benchDatabase());
    for (auto _ : state) {
        app::DrawMaintenance maintenance(benchDatabase(), history, dialogs);
        benchmark::DoNotOptimize(maintenance.table().rowCount());
    }
    failOnMessages(state, dialogs);
}
BENCHMARK(BM_WorkflowOpen)->Unit(benchmark::kMillisecond);

void BM_WorkflowAdd(benchmark::State& state) {
    Workflow w;
    addAndDelete(state, Timed::Add, [&] { w.maintenance.add(newDraw()); }, [&] { w.maintenance.deleteCurrent(); });
    failOnMessages(state, w.dialogs);
}
BENCHMARK(BM_WorkflowAdd)->Unit(benchmark::kMillisecond);

void BM_WorkflowCorrect(benchmark::State& state) {
    Workflow w;
    bool toEnd = true;
    for (auto _ : state) {
        w.maintenance.save(middleDraw(toEnd));
        toEnd = !toEnd;
    }
    failOnMessages(state, w.dialogs);
}
BENCHMARK(BM_WorkflowCorrect)->Unit(benchmark::kMillisecond);

void BM_WorkflowDelete(benchmark::State& state) {
    Workflow w;
    addAndDelete(state, Timed::Delete, [&] { w.maintenance.add(newDraw()); }, [&] { w.maintenance.deleteCurrent(); });
    failOnMessages(state, w.dialogs);
}
BENCHMARK(BM_WorkflowDelete)->Unit(benchmark::kMillisecond);

// --- the window: workflow, table model and view ---

QApplication& application() {
    // `argc` and `argv` are static because `QApplication` keeps referring to them. The platform
    // variable is set before the first construction, so the window runs offscreen.
    static int argc = 1;
    static char name[] = "draw_maintenance_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

class FixedClock : public app::Clock {
public:
    // A fixed time gives the dialog the same clock on every run.
    base::DateTime now() const override { return {2025, 1, 20, 9, 5, 0}; }
};

struct Window {
    CountingDialogs dialogs;
    FixedClock clock;
    // This is declared after `dialogs` and `clock`, which it takes by reference.
    ui::TfrmLotteryData dialog{benchDatabase(), dialogs, clock, benchFolder().folder()};

    // Showing the dialog and flushing events finishes its first layout and paint before any timing
    // starts.
    Window() {
        dialog.show();
        QApplication::processEvents();
    }
    void type(const char* box, const std::string& text) {
        dialog.findChild<QLineEdit*>(box)->setText(QString::fromStdString(text));
    }
    void enter(const app::DrawEntry& e) {
        type("edtIssue", e.issue);
        type("edtResult", e.result);
        // The date and time editors are set separately from the entry's date and time fields.
        dialog.findChild<QDateEdit*>("dtpEnd")->setDate(QDate(e.date.year, e.date.month, e.date.day));
        dialog.findChild<QTimeEdit*>("edtTime")->setTime(QTime(e.time.hour, e.time.minute, e.time.second));
    }
    // A click and the repaint it causes.
    void click(const char* button) {
        // Processing events after the click places the repaint inside the timed step.
        dialog.findChild<QPushButton*>(button)->click();
        QApplication::processEvents();
    }
    void add(const app::DrawEntry& e) {
        enter(e);
        click("btnAdd");
    }
};

void BM_WindowOpen(benchmark::State& state) {
    application();
    // Building the database here keeps its creation out of the timed loop.
    benchFolder();
    CountingDialogs dialogs;
    FixedClock clock;
    for (auto _ : state) {
        // Each iteration builds, shows and destroys a whole dialog.
        ui::TfrmLotteryData dialog(benchDatabase(), dialogs, clock, benchFolder().folder());
        dialog.show();
        QApplication::processEvents();
    }
    failOnMessages(state, dialogs);
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond);

void BM_WindowAdd(benchmark::State& state) {
    application();
    Window w;
    // The window is cleaned up through its delete button, as a user would do it.
    addAndDelete(state, Timed::Add, [&] { w.add(newDraw()); }, [&] { w.click("btnDelete"); });
    failOnMessages(state, w.dialogs);
}
BENCHMARK(BM_WindowAdd)->Unit(benchmark::kMillisecond);

void BM_WindowCorrect(benchmark::State& state) {
    application();
    Window w;
    bool toEnd = true;
    for (auto _ : state) {
        w.enter(middleDraw(toEnd));
        toEnd = !toEnd;
        // The editors are filled before the save click, so the timed step includes typing, saving
        // and repainting.
        w.click("btnSave");
    }
    failOnMessages(state, w.dialogs);
}
BENCHMARK(BM_WindowCorrect)->Unit(benchmark::kMillisecond);

void BM_WindowDelete(benchmark::State& state) {
    application();
    Window w;
    addAndDelete(state, Timed::Delete, [&] { w.add(newDraw()); }, [&] { w.click("btnDelete"); });
    failOnMessages(state, w.dialogs);
}
BENCHMARK(BM_WindowDelete)->Unit(benchmark::kMillisecond);

}  // namespace
