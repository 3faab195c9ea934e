// Filter validation with every built-in kind ticked, a few conditions each,
// on a 100,000-draw history: the single-settings report over all 1000 codes
// (preparation and every condition row included) and the plain verdicts of
// the command line over the 10,000 newest draws.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/validation_report.h"
#include "common_filter_rows.h"
#include "core/bets/code_conversions.h"
#include "core/filters/comm_filter.h"
#include "draw_database.h"
#include "every_kind_filters.h"

namespace {

using namespace cf;

// The history held in memory, the selected issue the one after the newest draw.
struct BenchHistory {
    std::vector<number::Draw> draws = bench::makeDraws();
    number::IndicatorContext indicators;
    BenchHistory() {
        indicators.history = draws;
        indicators.selectedIssue = "999999999";
        indicators.referenceResult = draws.back().result;
    }
};

const BenchHistory& history() {
    static const BenchHistory h;
    return h;
}

// The common filter and every other kind, all counting toward the total.
void tickEveryKind(filters::TFilterFactory3D& factory) {
    auto& common = static_cast<filters::TCommFilter&>(factory.CreateFilter("常规过滤"));
    common.Settings = bench::kCommonFilterRows;
    common.ToleranceRows = "和数值|跨度值|";
    for (const auto* rows : {&bench::kValuePatternCombinationFilters, &bench::kHistoryFilters}) {
        for (const auto& [name, settings] : *rows) {
            auto& filter = factory.CreateFilter(name);
            filter.Settings = settings;
            filter.InTotalTolerance = true;
        }
    }
    for (const auto& [name, settings] : bench::mediaFilters()) {
        auto& filter = factory.CreateFilter(name);
        filter.Settings = settings;
        filter.InTotalTolerance = true;
    }
}

const filters::InvalidFilterQuestion kRefuse = [](const std::string&) { return false; };

void BM_SingleReport(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    const filters::FilterContext context{history().indicators, {}};
    base::NoProgress progress;
    filters::TFilterFactory3D factory;
    tickEveryKind(factory);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto report = analysis::buildSingleReport(factory, codes, true, {context, kRefuse, progress});
        if (!report.ok()) state.SkipWithError(report.message.c_str());
        bytes = report.markup.size();
    }
    state.counters["filters"] = factory.FilterCount();
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SingleReport)->Unit(benchmark::kMillisecond);

void BM_JudgeLines(benchmark::State& state) {
    const auto lines = analysis::historyLines(history().draws, history().indicators.selectedIssue, 10000);
    const filters::FilterContext context{history().indicators, {}};
    filters::TFilterFactory3D factory;
    tickEveryKind(factory);
    if (!factory.PrepareAll(context, kRefuse)) state.SkipWithError("invalid settings");
    std::size_t removed = 0;
    for (auto _ : state) {
        const auto verdicts = analysis::judgeLines(factory, lines, 0, 60);
        removed = 0;
        for (const auto& v : verdicts) removed += v.removed ? 1 : 0;
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["removed"] = static_cast<double>(removed);
}
BENCHMARK(BM_JudgeLines)->Unit(benchmark::kMillisecond);

}  // namespace
