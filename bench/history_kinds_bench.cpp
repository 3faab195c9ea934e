// A filtering run over all 1000 codes with the seven history kinds ticked, a
// few conditions each, on a 100,000-draw history held in memory: preparation
// (history walks, digit sets, per-code tables) and the judging of every code.
// Every filter counts toward a wide total tolerance, so each judges every code.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/filter_run.h"
#include "core/bets/code_conversions.h"
#include "core/number/code.h"
#include "core/number/draw.h"

namespace {

using namespace cf;

const std::pair<const char*, const char*> kHistoryFilters[] = {
    {"历史个数", "D|冷温热|3热号个数:3;K|邻孤传|2孤号个数:0,1,2,3;D|复隔中|1复号个数:3"},
    {"历史开奖", "D|R|所有开奖:100;D|R|组六特征:10;K|R|组选两码:所有;D|S|差值两码:50"},
    {"号码生克", "K|A1:5SB3:0,5;D|A2:3KB1:1,2;K|A3:9SB2:0,1,2,3,4,5,6,7,8"},
    {"邻期组合", "D|邻期位和|百位:0,18;K|邻期位差|个位:-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9"},
    {"3D变换", "D|H|2D:00,11,22;K|C|1D:0,1,2,3,4,5,6,7,8,9"},
    {"号码遗传", "D|123|同位遗传号码:3;K|456|数字遗传号码:0,1,2,3;D|789|同位奇偶遗传:0"},
    {"遗漏总值", "D|YYY|数字遗漏总值:0;K|YnY|同位遗漏总值:0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"},
};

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
