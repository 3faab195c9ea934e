// A filtering run over all 1000 codes with every value, pattern and
// combination kind ticked, each with a few conditions, on a 100,000-draw
// history; preparation (parsing, history look-ups, per-code tables) included.
// Every filter counts toward a wide total tolerance, so no code is settled
// early and every filter judges every code.

#include <benchmark/benchmark.h>

#include <vector>

#include "every_kind_filters.h"
#include "app/filter_run.h"
#include "core/bets/code_conversions.h"
#include "core/number/draw.h"

namespace {

using namespace cf;

const auto& kFilters = bench::kValuePatternCombinationFilters;

// 100,000 drawn issues in issue order, then the selected issue, not drawn yet.
std::vector<number::Draw> history() {
    std::vector<number::Draw> draws;
    unsigned seed = 12345;
    for (int i = 0; i <= 100000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const std::string result = i < 100000 ? std::to_string(1000 + seed / 65536 % 1000).substr(1) : "";
        draws.push_back({std::to_string(100000000 + i), result, "", "2024-01-01 00:00:00"});
    }
    return draws;
}

void BM_FilterKindsRun(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    const auto draws = history();
    number::IndicatorContext indicators;
    indicators.history = draws;
    indicators.selectedIssue = draws.back().issue;
    indicators.referenceResult = draws[draws.size() - 2].result;
    filters::FilterContext context{indicators, {}};
    app::NoProgress progress;
    size_t kept = 0;
    for (auto _ : state) {
        filters::TFilterFactory3D factory;
        for (const auto& [name, settings] : kFilters) {
            auto& filter = factory.CreateFilter(name);
            filter.Settings = settings;
            filter.InTotalTolerance = true;
        }
        if (!factory.PrepareAll(context, [](const std::string&) { return false; }))
            state.SkipWithError("invalid settings");
        auto judged = app::judgeCodes(factory, codes, 0, 17, progress);
        kept = judged->kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FilterKindsRun)->Unit(benchmark::kMicrosecond);

}  // namespace
