// The 27-bet check of all 1000 codes against the same 1000 references, both
// conditions on, preparation included; beside it the plain pass over every
// reference per code that the agreement tables replace.

#include <benchmark/benchmark.h>

#include "app/check27_run.h"
#include "core/bets/code_conversions.h"

namespace {

using namespace cf;

void BM_Check27(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    app::NoProgress progress;
    size_t kept = 0;
    for (auto _ : state) {
        filters::TCheckFlt filter(codes);
        filter.Settings = "E|0-1;2:0-27;1:0-243";
        filter.Prepare(filters::noFilterContext());
        kept = app::judgeCheck27(filter, codes, progress).kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_Check27)->Unit(benchmark::kMicrosecond);

void BM_Check27PlainPass(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    int total = 0;
    for (auto _ : state) {
        for (const auto& code : codes) {
            for (int k = 1; k <= 2; ++k) {
                for (const auto& ref : codes) {
                    const int agreeing = (ref[0] == code[0]) + (ref[1] == code[1]) + (ref[2] == code[2]);
                    total += agreeing == k;
                }
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Check27PlainPass)->Unit(benchmark::kMicrosecond);

}  // namespace
