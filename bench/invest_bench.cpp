// The betting plan for 50 issues with a high target, found directly and, for
// comparison, by testing one multiple after the other.

#include <benchmark/benchmark.h>

#include "tools/invest_search.h"

namespace {

using namespace cf::tools;

// A gain of 2,000,000,000 yuan: about 20,000 raises at the first issue and
// 400 to 1,100 at each later one; the plan fits.
PlanInputs highGain() {
    PlanInputs in{50, 1000, 1, 100000, PlanTarget{}};
    in.target.gain = 2000000000;
    return in;
}

// A yield of 300 % on the default straight play: the multiple grows fivefold
// per issue until an issue would need more than 499,999 raises; unfit.
PlanInputs highYield() {
    PlanInputs in{50, 100, 1, 980, PlanTarget{}};
    in.target.mode = TargetMode::WholeYield;
    in.target.yield = 300;
    return in;
}

void plan(benchmark::State& state, PlanInputs inputs, MultipleSearch search) {
    std::size_t rows = 0;
    for (auto _ : state) {
        const Plan p = computePlan(inputs, search);
        rows = p.issues.size();
        benchmark::DoNotOptimize(p);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK_CAPTURE(plan, high_gain_direct, highGain(), firstMultipleDirect);
BENCHMARK_CAPTURE(plan, high_gain_stepping, highGain(), firstMultipleByStepping)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plan, high_yield_direct, highYield(), firstMultipleDirect);
BENCHMARK_CAPTURE(plan, high_yield_stepping, highYield(), firstMultipleByStepping)->Unit(benchmark::kMillisecond);

}  // namespace
