// Bet generation and the bet list conversions over full sets.

#include <benchmark/benchmark.h>

#include "core/bets/bet_generation.h"

namespace {

using namespace cf::bets;

// Every digit is in each of the three positions, so each benchmark covers the full 10 by 10 by 10
// code space.
const Selections kAll = {"0123456789", "0123456789", "0123456789"};

void BM_GenerateStraight(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(generateCodes(kAll, PlayType::Straight, kBoxBoth));
}
BENCHMARK(BM_GenerateStraight);

// This differs from the straight benchmark only in the play type.
void BM_GenerateBox(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(generateCodes(kAll, PlayType::Box, kBoxBoth));
}
BENCHMARK(BM_GenerateBox);

// The full list of codes is expanded once, on first use, so the expansion is never timed.
const CodeList& allCodes() {
    static const CodeList codes = Expand("0123456789,0123456789,0123456789");
    return codes;
}

// Times `op` over the shared full list. `DoNotOptimize` on its result keeps each conversion from
// being dropped.
template <typename Op>
void runOnAll(benchmark::State& state, Op op) {
    for (auto _ : state) benchmark::DoNotOptimize(op(allCodes()));
}

// `BENCHMARK_CAPTURE` registers `runOnAll` once per line, adding the given suffix to its name and
// using the lambda as `Op`.
BENCHMARK_CAPTURE(runOnAll, group3_box, [](const CodeList& c) { return toGroup3Box(c, true); });
BENCHMARK_CAPTURE(runOnAll, group6_box, [](const CodeList& c) { return toGroup6Box(c, true); });
BENCHMARK_CAPTURE(runOnAll, group3_straight, [](const CodeList& c) { return group3ToStraight(c, true); });
BENCHMARK_CAPTURE(runOnAll, group6_straight, [](const CodeList& c) { return group6ToStraight(c, true); });
BENCHMARK_CAPTURE(runOnAll, complement, [](const CodeList& c) { return complement(c); });
BENCHMARK_CAPTURE(runOnAll, plus1, [](const CodeList& c) { return shift(c, +1); });
BENCHMARK_CAPTURE(runOnAll, minus1, [](const CodeList& c) { return shift(c, -1); });
// The lambda takes the list by value, so the copy is timed too. Sorting the copy leaves the shared
// list unchanged for the other benchmarks.
BENCHMARK_CAPTURE(runOnAll, sort_desc, [](CodeList c) { sortCodes(c, false); return c; });
BENCHMARK_CAPTURE(runOnAll, dedupe, [](const CodeList& c) { return withoutDuplicates(c); });
BENCHMARK_CAPTURE(runOnAll, remove_group3, [](const CodeList& c) { return removeShape(c, Shape::Group3); });

}  // namespace
