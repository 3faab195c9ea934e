// A filtering run over all 1000 codes: the common filter with all 17 rows,
// plus ten further filters (common filters with other ranges until the other
// kinds land), preparation included.

#include <benchmark/benchmark.h>

#include "common_filter_rows.h"
#include "app/filter_run.h"
#include "core/bets/code_conversions.h"
#include "core/filters/comm_filter.h"

namespace {

using namespace cf;


void BM_FilterRun(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    number::IndicatorContext indicators;
    indicators.referenceResult = "358";
    filters::FilterContext context{indicators, {}};
    app::NoProgress progress;
    size_t kept = 0;
    for (auto _ : state) {
        filters::TFilterFactory3D factory;
        auto& common = static_cast<filters::TCommFilter&>(factory.CreateFilter("常规过滤"));
        common.Settings = bench::kCommonFilterRows;
        common.ToleranceRows = "和数值|跨度值|";
        for (int i = 0; i < 10; ++i) {
            auto& more = factory.CreateFilter("常规过滤");
            more.Settings = "和数值:" + std::to_string(i) + "-" + std::to_string(18 + i) + ";跨度值:1-9;AC值:1-3;";
        }
        factory.PrepareAll(context, [](const std::string&) { return true; });
        auto judged = app::judgeCodes(factory, codes, 0, 3, progress);
        kept = judged->kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FilterRun)->Unit(benchmark::kMicrosecond);

}  // namespace
