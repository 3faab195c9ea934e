// Start of the desktop program over a 100,000-draw history: program folder,
// database, history, session and main window, until the window's first frame
// is painted (offscreen). The goal is 0.5 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include "draw_database.h"
#include "ui/codefilter_program.h"
#include "ui/main_window.h"

namespace {

using namespace cf;

QApplication& application() {
    static int argc = 1;
    static char name[] = "startup_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's input devices are gone before a static
    // application would be, and its destructor would crash.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// Notices the first paint of the watched window.
class FirstFrame : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void BM_StartToFirstFrame(benchmark::State& state) {
    application();
    static bench::BenchDatabase database("cf-startup-bench");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            ui::CodefilterProgram program(database.folder());
            FirstFrame frame;
            program.window().installEventFilter(&frame);
            program.window().show();
            while (!frame.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        }
        QApplication::processEvents();  // deferred deletions of the closed program
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
