// The draw history at full size: loading 100,000 draws from the database, and
// every history feature of the 1000 codes at the newest issue of that history.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/number/code.h"
#include "core/number/feature.h"
#include "core/number/history_feature.h"
#include "core/number/indicator.h"
#include "core/number/recent_draw_match.h"
#include "core/number/reference_sets.h"
#include "data/dm_3d.h"
#include "data/kj_info.h"

namespace {

using namespace cf;

constexpr int kDraws = 100000;
constexpr int kDrawsPerDay = 84;

// 84 draws a day from 2020-01-01, pseudo-random results.
std::vector<number::Draw> makeDraws() {
    std::vector<number::Draw> draws;
    unsigned state = 12345;
    const base::DateTime first{2020, 1, 1, 9, 8, 0};
    for (int i = 0; i < kDraws; ++i) {
        const base::DateTime time = first.plusSeconds((i / kDrawsPerDay) * 86400LL + (i % kDrawsPerDay) * 600LL);
        char issue[16];
        std::snprintf(issue, sizeof issue, "%02d%02d%02d%03d", time.year % 100, time.month, time.day,
                      i % kDrawsPerDay + 1);
        state = state * 1103515245u + 12345u;
        draws.push_back({issue, number::codeText(static_cast<int>(state >> 8) % 1000), "", base::formatDateTime(time)});
    }
    return draws;
}

// A program folder holding the draws, removed at exit.
struct BenchDatabase {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "cf-history-bench";
    std::unique_ptr<data::Tdm3D> db;

    BenchDatabase() {
        std::filesystem::remove_all(folder);
        db = std::make_unique<data::Tdm3D>(base::ProgramFolder(folder), 1);
        db->InTransaction([&] {
            for (const auto& d : makeDraws()) db->InsertDraw(1, d.issue, d.startTime, d.result);
            return true;
        });
    }
    ~BenchDatabase() {
        db.reset();
        std::filesystem::remove_all(folder);
    }
};

BenchDatabase& benchDatabase() {
    static BenchDatabase database;
    return database;
}

const std::vector<number::Draw>& history() {
    static const std::vector<number::Draw> draws = makeDraws();
    return draws;
}

void BM_LoadHistory(benchmark::State& state) {
    data::TKjInfo kjInfo(*benchDatabase().db);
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

// The same four features through CodeFeature, which finds them again for every
// code: cheap at the newest issue (argument 0), a walk over the whole history per
// code at the next issue, which has no record yet (argument 1).
void BM_CodeFeatureTextsAllCodes(benchmark::State& state) {
    const auto& draws = history();
    const std::string issue = state.range(0) == 0 ? draws.back().issue : "999999999";
    const number::IndicatorContext ctx{issue, draws.back().result, draws, 1};
    for (auto _ : state)
        for (const char* name : {"升平降特征", "冷温热特征", "邻孤传特征", "复隔中特征"})
            for (const auto& code : number::allCodes())
                benchmark::DoNotOptimize(number::CodeFeature(issue, name, code, ctx));
    state.SetItemsProcessed(state.iterations() * 4 * number::kCodeCount);
}
BENCHMARK(BM_CodeFeatureTextsAllCodes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
