// The three query statistics over the whole of a 100,000-draw history held in
// memory, for 单选三码 (1000 values) where the item matters. Goal: each under 50 ms.

#include <benchmark/benchmark.h>

#include "analysis/common_query.h"
#include "analysis/follow_stats.h"
#include "analysis/miss_stats.h"
#include "draw_database.h"

namespace {

using namespace cf;

const std::vector<number::Draw>& draws() {
    static const std::vector<number::Draw> history = bench::makeDraws();
    return history;
}

analysis::StatsScope wholeRange(benchmark::State& state) {
    const auto& history = draws();
    auto made = analysis::makeScope(history, {history.front().issue, history.back().issue});
    if (!made.status) state.SkipWithError(made.status.message().c_str());
    return made.scope;
}

void BM_MissStatistics(benchmark::State& state) {
    const auto scope = wholeRange(state);
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto table = analysis::missTable(analysis::countMisses(scope, "单选三码"));
        rows = table.rows.size();
        benchmark::DoNotOptimize(table);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_MissStatistics)->Unit(benchmark::kMillisecond);

void BM_FollowStatistics(benchmark::State& state) {
    const auto scope = wholeRange(state);
    for (auto _ : state) benchmark::DoNotOptimize(analysis::countFollowTimes(scope, "单选三码"));
}
BENCHMARK(BM_FollowStatistics)->Unit(benchmark::kMillisecond);

// The same with the million counts turned into the window's TFollowQuery arrays.
void BM_FollowStatisticsAsArrays(benchmark::State& state) {
    const auto scope = wholeRange(state);
    for (auto _ : state) benchmark::DoNotOptimize(analysis::countFollows(scope, "单选三码"));
}
BENCHMARK(BM_FollowStatisticsAsArrays)->Unit(benchmark::kMillisecond);

// Arg 28: every draw satisfies the condition (和数值 0 .. 27) and is listed with its
// next draw's columns; arg 1: about one draw in fifty (和数值 13 only).
void BM_CommonQuery(benchmark::State& state) {
    const auto scope = wholeRange(state);
    analysis::CommonConditions conditions;
    conditions.commonOn = true;
    conditions.item = "和数值";
    const int sums = static_cast<int>(state.range(0));
    for (int sum = 0; sum < sums; ++sum) conditions.values.push_back(std::to_string(sums == 1 ? 13 : sum));
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto result = analysis::runCommonQuery(scope, conditions);
        rows = result.rows.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CommonQuery)->Arg(28)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
