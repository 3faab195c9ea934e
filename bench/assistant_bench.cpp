// The filter assistants over a 100,000-draw history held in memory, ranged up
// to the newest draw: the range assistant over 10,000 draws (遗漏总值, 和数值),
// the tolerance assistant of a 个数过滤 with ten conditions and the miss
// statistics of a 历史开奖 filter, both over 1,000 draws.
// Goal: each under 50 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/assistant_miss.h"
#include "analysis/assistant_range.h"
#include "analysis/assistant_tolerance.h"
#include "analysis/assistant_walk.h"
#include "draw_database.h"

namespace {

using namespace cf;

// Built once by `assisted()` and read by every benchmark. `history` must stay declared before
// `context`, because `context` is initialised from `history.back()` and members are built in
// declaration order.
struct Assisted {
    std::vector<number::Draw> history = bench::makeDraws();
    // The selected issue is the newest draw's issue, so every range below ends at the newest draw.
    number::IndicatorContext context{history.back().issue, "", history, 1};

    // `draws` drawn issues up to the newest.
    analysis::AssistantRange range(int draws) const {
        // The argument is one less than the count, so `range(10000)` passes 9999 and `range(1000)`
        // passes 999.
        return analysis::assistantRange(history, context.selectedIssue, draws - 1);
    }
};

// This is a function-local static, so the 100,000 draws are made on the first call only and
// outside any timed loop. Every later call returns the same object.
const Assisted& assisted() {
    static const Assisted data;
    return data;
}

// `Arg(0)` and `Arg(1)` at registration pick one of these two items through `state.range(0)`.
const char* const kItems[] = {"遗漏总值", "和数值"};

// The range is fixed before the loop. `RangeDrawValue` is built inside it, so its construction is
// timed together with the walk.
void BM_RangeAssistant(benchmark::State& state) {
    const auto& data = assisted();
    const char* item = kItems[state.range(0)];
    const auto range = data.range(10000);
    std::size_t points = 0;
    for (auto _ : state) {
        const analysis::RangeDrawValue value(data.history, item);
        const auto walked = analysis::walkRange(data.history, range, true, value);
        // Only the last iteration's count reaches the label.
        points = walked.size();
        // Passing the result's data pointer keeps the walk from being optimised away.
        benchmark::DoNotOptimize(walked.data());
    }
    state.SetLabel(std::string(item) + ", " + std::to_string(points) + " draws");
}
BENCHMARK(BM_RangeAssistant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The condition names, factory and draw value are all built before the loop, so only the walk over
// the 1,000 draws is timed.
void BM_ToleranceAssistant(benchmark::State& state) {
    const auto& data = assisted();
    const auto range = data.range(1000);
    const auto names = analysis::toleranceConditionNames(
        "个数过滤", "D|奇数个数:0;D|偶数个数:1;D|大数个数:2;D|小数个数:0;D|大奇个数:1;D|大偶个数:1;"
                    "D|小奇个数:1;D|小偶个数:1;D|0路个数:1;D|1路个数:1");
    filters::TFilterFactory3D factory;
    const analysis::ToleranceDrawValue value(factory, "个数过滤", names, data.context, {},
                                             [](const std::string&) { return false; });
    std::size_t points = 0;
    for (auto _ : state) {
        const auto walked = analysis::walkRange(data.history, range, true, value);
        points = walked.size();
        benchmark::DoNotOptimize(walked.data());
    }
    // The label reports how many names came from the ten-condition settings text and how many
    // points the walk produced.
    state.SetLabel(std::to_string(names.size()) + " conditions, " + std::to_string(points) + " draws");
}
BENCHMARK(BM_ToleranceAssistant)->Unit(benchmark::kMillisecond);

// Arg: the settings below.
const char* const kHistoryFilters[] = {"D|R|所有开奖:10", "D|R|所有开奖:100;D|R|组六特征:10;D|R|组选两码:50"};

// `Arg` picks one of the two settings texts above. The filter is prepared once, outside the timed
// loop.
void BM_MissStatistics(benchmark::State& state) {
    const auto& data = assisted();
    const char* settings = kHistoryFilters[state.range(0)];
    const auto range = data.range(1000);
    filters::TFilterFactory3D factory;
    if (!analysis::buildMissFilter(factory, "历史开奖", settings, data.context, {}))
        return state.SkipWithError("the filter does not prepare");
    int counted = 0;
    for (auto _ : state) {
        // Each iteration recomputes the statistics from the prepared factory over the same context
        // and range.
        const auto stats = analysis::historyMissStats(factory, {data.context, range, {}}, analysis::MissView::Table);
        counted = stats.counted;
        benchmark::DoNotOptimize(stats.runs.data());
    }
    state.SetLabel(std::string(settings) + ", " + std::to_string(counted) + " records");
}
BENCHMARK(BM_MissStatistics)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
