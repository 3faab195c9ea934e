// The smart recommendation with all eleven bases at the newest issue of a
// 100,000-draw history held in memory: the eleven gists, the five filters'
// preparation and the 1000 codes. Goal: under 20 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/number/history_walk.h"
#include "draw_database.h"
#include "tools/smart_vouch.h"

namespace {

using namespace cf;

struct History {
    std::vector<number::Draw> draws = bench::makeDraws();
    number::IndicatorContext context{draws.back().issue, number::latestDrawnBefore(draws, draws.back().issue)->result,
                                     draws, 1};
};

const History& history() {
    static const History data;
    return data;
}

void BM_RecommendAllBases(benchmark::State& state) {
    const auto& data = history();
    tools::TSmartVouch vouch;
    vouch.Bases.fill(true);
    for (auto _ : state) {
        const auto done = vouch.Recommend(data.context);
        benchmark::DoNotOptimize(done.ok());
    }
    state.SetLabel(std::to_string(vouch.Result().size()) + " codes");
}
BENCHMARK(BM_RecommendAllBases)->Unit(benchmark::kMillisecond);

// The lines alone: the gists' walks over the history.
void BM_VouchLines(benchmark::State& state) {
    const auto& data = history();
    for (auto _ : state)
        for (const auto basis : tools::vouchBases())
            benchmark::DoNotOptimize(tools::TSmartVouch::VouchLine(basis, data.context).size());
}
BENCHMARK(BM_VouchLines)->Unit(benchmark::kMillisecond);

}  // namespace
