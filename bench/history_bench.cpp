// The draw history at full size: loading 100,000 draws from the database, and
// every history feature of the 1000 codes at the newest issue of that history.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "draw_database.h"
#include "core/number/code.h"
#include "core/number/feature.h"
#include "core/number/history_feature.h"
#include "core/number/indicator.h"
#include "core/number/issue_cache.h"
#include "core/number/recent_draw_match.h"
#include "core/number/reference_sets.h"
#include "data/kj_info.h"

namespace {

using namespace cf;

using bench::kDraws;

data::Tdm3D& benchDatabase() {
    static bench::BenchDatabase database("cf-history-bench");
    return database.db();
}

const std::vector<number::Draw>& history() {
    static const std::vector<number::Draw> draws = bench::makeDraws();
    return draws;
}

void BM_LoadHistory(benchmark::State& state) {
    data::TKjInfo kjInfo(benchDatabase());
    for (auto _ : state) {
        if (!kjInfo.Load()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(kjInfo.Count());
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMillisecond);

// The four feature strings, 遗漏总值, the recent-draw match and the digit sets,
// each found once for the issue and then read per code.
void BM_HistoryFeaturesAllCodes(benchmark::State& state) {
    const auto& draws = history();
    const number::IndicatorContext ctx{draws.back().issue, draws[draws.size() - 2].result, draws, 1};
    using number::FeatureId;
    for (auto _ : state) {
        for (FeatureId id : {FeatureId::RiseFall, FeatureId::Heat, FeatureId::Neighbour, FeatureId::Repeat}) {
            const auto feature = number::HistoryFeature::at(id, ctx.selectedIssue, ctx);
            for (int n = 0; n < number::kCodeCount; ++n) benchmark::DoNotOptimize(feature.indexOf(n));
        }
        benchmark::DoNotOptimize(number::indicatorColumn(number::IndicatorId::MissTotal, ctx));
        const auto recent = number::recentDrawValues(ctx.selectedIssue, false, 10, ctx);
        for (const auto& code : number::allCodes())
            for (const auto& value : recent)
                benchmark::DoNotOptimize(number::matchesDrawValue(number::RecentMatchKind::BoxPair, code, value));
        benchmark::DoNotOptimize(number::HeatSets(ctx));
        benchmark::DoNotOptimize(number::RepeatSets(ctx));
    }
    state.SetItemsProcessed(state.iterations() * number::kCodeCount);
}
BENCHMARK(BM_HistoryFeaturesAllCodes)->Unit(benchmark::kMicrosecond);

// The same four features through CodeFeature, code by code, with the history's
// IssueCache lent as the loaded history lends it: at the newest issue (argument
// 0) and at the next issue, which has no record yet (argument 1), where finding
// the features walks the whole history once per issue.
void BM_CodeFeatureTextsAllCodes(benchmark::State& state) {
    const auto& draws = history();
    const std::string issue = state.range(0) == 0 ? draws.back().issue : "999999999";
    const number::IssueCache cache;
    const number::IndicatorContext ctx{issue, draws.back().result, draws, 1, &cache};
    for (auto _ : state)
        for (const char* name : {"升平降特征", "冷温热特征", "邻孤传特征", "复隔中特征"})
            for (const auto& code : number::allCodes())
                benchmark::DoNotOptimize(number::CodeFeature(issue, name, code, ctx));
    state.SetItemsProcessed(state.iterations() * 4 * number::kCodeCount);
}
BENCHMARK(BM_CodeFeatureTextsAllCodes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
