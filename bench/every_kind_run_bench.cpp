// A filtering run over all 1000 codes with every built-in kind ticked: the
// common filter, the 24 value, pattern, combination and history kinds and the
// six media kinds, each with a few conditions, over the 100,000-draw history
// with its IssueCache, as the loaded history lends it. Argument 0: at the newest
// issue; 1: at the next issue, not drawn yet. BM_EveryKindRun prepares the
// filters and judges every code, as a run of the program does; BM_EveryKindJudge
// judges with filters prepared once. Every filter counts toward a wide total
// tolerance, so no code is settled early and every filter judges every code.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common_filter_rows.h"
#include "draw_database.h"
#include "every_kind_filters.h"
#include "app/filter_run.h"
#include "core/bets/code_conversions.h"
#include "core/filters/comm_filter.h"
#include "core/number/history_walk.h"
#include "core/number/issue_cache.h"

namespace {

using namespace cf;

const std::vector<number::Draw>& history() {
    static const std::vector<number::Draw> draws = bench::makeDraws();
    return draws;
}

// The context at the newest issue or at the one after it.
number::IndicatorContext contextAt(bool next, const number::IssueCache& cache) {
    const auto& draws = history();
    const std::string issue = next ? std::to_string(std::stoll(draws.back().issue) + 1) : draws.back().issue;
    const number::Draw* reference = number::latestDrawnBefore(draws, issue);
    return {issue, reference ? reference->result : "", draws, 1, &cache};
}

int addEveryKind(filters::TFilterFactory3D& factory) {
    auto& common = static_cast<filters::TCommFilter&>(factory.CreateFilter("常规过滤"));
    common.Settings = bench::kCommonFilterRows;
    common.ToleranceRows = "和数值|跨度值|";
    int count = 1;
    for (const auto* rows : {&bench::kValuePatternCombinationFilters, &bench::kHistoryFilters}) {
        for (const auto& [name, settings] : *rows) {
            auto& filter = factory.CreateFilter(name);
            filter.Settings = settings;
            filter.InTotalTolerance = true;
            ++count;
        }
    }
    for (const auto& [name, settings] : bench::mediaFilters()) {
        auto& filter = factory.CreateFilter(name);
        filter.Settings = settings;
        filter.InTotalTolerance = true;
        ++count;
    }
    return count;
}

bool prepare(filters::TFilterFactory3D& factory, const filters::FilterContext& context) {
    return factory.PrepareAll(context, [](const std::string&) { return false; });
}

void BM_EveryKindRun(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    const number::IssueCache cache;
    const number::IndicatorContext indicators = contextAt(state.range(0) == 1, cache);
    const filters::FilterContext context{indicators, {}};
    app::NoProgress progress;
    std::size_t kept = 0;
    for (auto _ : state) {
        filters::TFilterFactory3D factory;
        const int count = addEveryKind(factory);
        if (!prepare(factory, context)) state.SkipWithError("invalid settings");
        kept = app::judgeCodes(factory, codes, 0, count, progress)->kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_EveryKindRun)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EveryKindJudge(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    const number::IssueCache cache;
    const number::IndicatorContext indicators = contextAt(state.range(0) == 1, cache);
    const filters::FilterContext context{indicators, {}};
    app::NoProgress progress;
    filters::TFilterFactory3D factory;
    const int count = addEveryKind(factory);
    if (!prepare(factory, context)) state.SkipWithError("invalid settings");
    std::size_t kept = 0;
    for (auto _ : state) kept = app::judgeCodes(factory, codes, 0, count, progress)->kept.size();
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_EveryKindJudge)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
