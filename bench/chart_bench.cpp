// The trend chart over a 100,000-draw history held in memory: loading the rows
// of the whole history, and building the model of 1000 displayed rows (the
// most the window draws) for chart 11 and for the widest trend chart.
// Goal: each model under 20 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_engine.h"
#include "analysis/chart_rows.h"
#include "draw_database.h"

namespace {

using namespace cf;

constexpr int kDisplayedRows = 1000;

const std::vector<number::Draw>& draws() {
    static const std::vector<number::Draw> history = bench::makeDraws();
    return history;
}

std::vector<analysis::ChartRecord> records() {
    std::vector<analysis::ChartRecord> views;
    views.reserve(draws().size());
    for (const auto& d : draws()) views.push_back({d.issue, d.result, d.tryNumber, {}, {}});
    return views;
}

const std::vector<analysis::ChartRow>& loadedRows() {
    static const std::vector<analysis::ChartRow> rows = analysis::loadChartRows(records(), {});
    return rows;
}

// The trend chart with the most columns; the catalogue is only known at run time.
const analysis::ChartDescription* widestTrendChart() {
    const analysis::ChartDescription* widest = nullptr;
    for (const auto& chart : analysis::chartCatalogue())
        if (chart.kind == analysis::ChartKind::Trend && (!widest || chart.columns > widest->columns)) widest = &chart;
    return widest;
}

void BM_LoadChartRows(benchmark::State& state) {
    const auto ascending = records();
    for (auto _ : state) benchmark::DoNotOptimize(analysis::loadChartRows(ascending, {}));
    state.counters["rows"] = static_cast<double>(ascending.size());
}
BENCHMARK(BM_LoadChartRows)->Unit(benchmark::kMillisecond);

// Arg: the chart identifier, or 0 for the widest trend chart.
void BM_ChartModel(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    const analysis::ChartDescription* chart = id == 0 ? widestTrendChart() : analysis::findChart(id);
    if (!chart) return state.SkipWithError("chart not in the catalogue");
    const auto& loaded = loadedRows();
    const auto displayed = analysis::displayedChartRows(loaded, loaded[kDisplayedRows - 1].issue, loaded[0].issue);
    analysis::ChartInput input;
    input.chart = chart;
    input.loaded = loaded;
    input.displayed = displayed;
    for (auto _ : state) benchmark::DoNotOptimize(analysis::buildChartModel(input));
    state.SetLabel("chart " + std::to_string(chart->id) + ", " + std::to_string(chart->columns) + " columns, " +
                   std::to_string(displayed.size()) + " rows");
}
BENCHMARK(BM_ChartModel)->Arg(11)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
