// Painting the trend chart of 1000 displayed rows (the most the window draws)
// as the window does: a whole visible area (1600 x 1000 pixels, after a jump)
// and a wheel step (three rows coming into view), in the middle of chart 11
// and of the widest trend chart. Goal: a wheel step under 16 ms (smooth
// scrolling), a whole visible area under 50 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "app/chart_settings.h"
#include "chart_history.h"
#include "ui/chart_painter.h"

namespace {

using namespace cf;

constexpr int kVisibleWidth = 1600;
constexpr int kVisibleHeight = 1000;
constexpr int kWheelRows = 3;

QApplication& application() {
    static int argc = 1;
    static char name[] = "chart_paint_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Arg 0: the chart identifier, or 0 for the widest trend chart; arg 1: the
// painted height in rows, or 0 for the whole visible area.
void BM_PaintChart(benchmark::State& state) {
    application();
    const analysis::ChartDescription* chart = bench::benchChart(static_cast<int>(state.range(0)));
    if (!chart) return state.SkipWithError("chart not in the catalogue");
    const analysis::ChartInput input = bench::chartInput(chart);
    const analysis::ChartModel model = analysis::buildChartModel(input);
    ui::ChartPicture picture;
    picture.model = &model;
    picture.settings = app::defaultChartSettings();
    picture.gameName = QStringLiteral("江西时时彩");
    picture.titleFamily = ui::chartTitleFamily();
    const QSize size = ui::chartPictureSize(picture);
    const int height = state.range(1) == 0 ? kVisibleHeight : static_cast<int>(state.range(1)) * picture.geometry.cell;
    const QRect exposed(0, size.height() / 2, std::min(kVisibleWidth, size.width()), height);
    QImage image(exposed.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.translate(-exposed.topLeft());
        ui::paintChart(painter, picture, exposed);
    }
    state.SetLabel("chart " + std::to_string(chart->id) + ", " + std::to_string(chart->columns) + " columns, " +
                   std::to_string(model.rowCount()) + " rows");
}
BENCHMARK(BM_PaintChart)
    ->Args({11, kWheelRows})
    ->Args({11, 0})
    ->Args({0, kWheelRows})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
