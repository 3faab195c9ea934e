// A filtering run over all 1000 codes with the seven history kinds ticked, a
// few conditions each, on a 100,000-draw history held in memory: preparation
// (history walks, digit sets, per-code tables) and the judging of every code.
// Every filter counts toward a wide total tolerance, so each judges every code.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "every_kind_filters.h"
#include "app/filter_run.h"
#include "core/bets/code_conversions.h"
#include "core/number/code.h"
#include "core/number/draw.h"

namespace {

using namespace cf;

using bench::kHistoryFilters;

// 100,000 drawn issues with results and trial numbers, then the selected
// issue, not drawn yet.
struct BenchHistory {
    std::vector<number::Draw> draws;
    number::IndicatorContext indicators;

    BenchHistory() {
        unsigned state = 2024;
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return number::codeText(static_cast<int>(state >> 12) % number::kCodeCount);
        };
        for (int i = 0; i < 100000; ++i) draws.push_back({std::to_string(200000000 + i), next(), next(), ""});
        draws.push_back({"200100000", "", "", ""});
        indicators.history = draws;
        indicators.selectedIssue = draws.back().issue;
        indicators.referenceResult = draws[draws.size() - 2].result;
    }
};

void BM_HistoryKindsRun(benchmark::State& state) {
    static const BenchHistory history;
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    const filters::FilterContext context{history.indicators, {}};
    app::NoProgress progress;
    const int filterCount = static_cast<int>(std::size(kHistoryFilters));
    filters::TFilterFactory3D factory;
    for (const auto& [name, settings] : kHistoryFilters) {
        auto& filter = factory.CreateFilter(name);
        filter.Settings = settings;
        filter.InTotalTolerance = true;
    }
    std::size_t kept = 0;
    for (auto _ : state) {
        // Each run prepares its filters again, as the program does.
        if (!factory.PrepareAll(context, [](const std::string&) { return false; }))
            state.SkipWithError("a history filter refused its settings");
        kept = app::judgeCodes(factory, codes, 0, filterCount, progress)->kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_HistoryKindsRun)->Unit(benchmark::kMicrosecond);

}  // namespace
