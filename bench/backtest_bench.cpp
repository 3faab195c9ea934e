// A walk-forward backtest of 1,000 issues over all 1000 codes with the common
// filter and every built-in kind ticked, on a 100,000-draw history held in
// memory: each issue prepares every filter for its own context and judges
// every code. Every filter counts toward a wide total tolerance, so each
// judges every code. Goal: under 1 s.

#include <benchmark/benchmark.h>

#include "analysis/backtest.h"
#include "common_filter_rows.h"
#include "draw_database.h"
#include "every_kind_filters.h"
#include "core/filters/comm_filter.h"

namespace {

using namespace cf;

void addFilters(filters::TFilterFactory3D& factory, const std::vector<bench::FilterRow>& rows) {
    for (const auto& [name, settings] : rows) {
        auto& filter = factory.CreateFilter(name);
        filter.Settings = settings;
        filter.InTotalTolerance = true;
    }
}

void BM_Backtest(benchmark::State& state) {
    static const std::vector<number::Draw> draws = bench::makeDraws();
    const number::IndicatorContext context{"", "", draws, 1};
    filters::TFilterFactory3D factory;
    auto& common = static_cast<filters::TCommFilter&>(factory.CreateFilter("常规过滤"));
    common.Settings = bench::kCommonFilterRows;
    common.ToleranceRows = "和数值|跨度值|";
    addFilters(factory, bench::kValuePatternCombinationFilters);
    addFilters(factory, bench::kHistoryFilters);
    addFilters(factory, bench::mediaFilters());
    analysis::BacktestSettings settings;
    settings.draws = static_cast<int>(state.range(0));
    settings.totalMax = 60;
    base::NoProgress progress;
    analysis::BacktestSummary summary;
    for (auto _ : state) {
        const auto result = analysis::runBacktest(
            factory, context, settings, [](const std::string&) { return false; }, {}, progress);
        if (!result.ok()) state.SkipWithError(result.message.c_str());
        summary = result.summary;
    }
    state.counters["filters"] = factory.FilterCount();
    state.counters["hits"] = summary.hits;
    state.counters["meanKept"] = summary.meanKept;
}
BENCHMARK(BM_Backtest)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
