// A filtering run over all 1000 codes with the common filter and the six
// media kinds ticked, each with ten media (超级媒体, 超级对比 and the 交集
// kinds: ten lines; 超级分布: one line of ten media with all four count
// rows), preparation included. Every filter counts toward a
// wide total tolerance, so no code is settled early and every filter judges
// every code.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common_filter_rows.h"
#include "every_kind_filters.h"
#include "app/filter_run.h"
#include "core/bets/code_conversions.h"
#include "core/filters/comm_filter.h"

namespace {

using namespace cf;

void BM_MediaFiltersRun(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    const auto filters = bench::mediaFilters();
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
        for (const auto& [name, settings] : state.range(0) ? filters : decltype(filters){}) {
            auto& filter = factory.CreateFilter(name);
            filter.Settings = settings;
            filter.InTotalTolerance = true;
        }
        if (!factory.PrepareAll(context, [](const std::string&) { return false; }))
            state.SkipWithError("invalid settings");
        auto judged = app::judgeCodes(factory, codes, 0, 60, progress);
        kept = judged->kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
// Argument 0: the common filter alone, for comparison; 1: with the media kinds.
BENCHMARK(BM_MediaFiltersRun)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
