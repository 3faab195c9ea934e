// The trend chart over a 100,000-draw history held in memory: loading the rows
// of the whole history, and building the model of 1000 displayed rows (the
// most the window draws) for chart 11 and for the widest trend chart.
// Goal: each model under 20 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chart_history.h"

namespace {

using namespace cf;

void BM_LoadChartRows(benchmark::State& state) {
    const auto ascending = bench::chartRecords();
    for (auto _ : state) benchmark::DoNotOptimize(analysis::loadChartRows(ascending, {}));
    state.counters["rows"] = static_cast<double>(ascending.size());
}
BENCHMARK(BM_LoadChartRows)->Unit(benchmark::kMillisecond);

// Arg: the chart identifier, or 0 for the widest trend chart.
void BM_ChartModel(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    const analysis::ChartDescription* chart = bench::benchChart(id);
    if (!chart) return state.SkipWithError("chart not in the catalogue");
    const analysis::ChartInput input = bench::chartInput(chart);
    for (auto _ : state) benchmark::DoNotOptimize(analysis::buildChartModel(input));
    state.SetLabel("chart " + std::to_string(chart->id) + ", " + std::to_string(chart->columns) + " columns, " +
                   std::to_string(input.displayed.size()) + " rows");
}
BENCHMARK(BM_ChartModel)->Arg(11)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
