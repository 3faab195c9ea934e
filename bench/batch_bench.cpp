// A batch run of ten plan files over all 1000 codes: each plan holds the
// common filter with every row and five further filters of other kinds;
// reading the plan files is part of the run, as it is for the user. Every
// plan is ticked and only a code all ten remove goes, so each plan judges
// every code. The second run takes the five from the history kinds, at the
// next issue of the 100,000-draw history.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "common_filter_rows.h"
#include "draw_database.h"
#include "every_kind_filters.h"
#include "app/batch_run.h"
#include "base/text_file.h"
#include "core/bets/code_conversions.h"

namespace {

using namespace cf;

constexpr int kPlans = 10;
constexpr int kFiltersPerPlan = 5;

std::vector<analysis::TFltProjectSet> writePlans(const std::filesystem::path& folder,
                                                const std::vector<bench::FilterRow>& kinds) {
    std::filesystem::create_directories(folder);
    std::vector<analysis::TFltProjectSet> plans;
    for (int p = 0; p < kPlans; ++p) {
        std::vector<std::string> lines = {"[过滤]", "常规过滤=" + bench::kCommonFilterRows};
        for (int f = 0; f < kFiltersPerPlan; ++f) {
            const auto& [name, settings] = kinds[(p * kFiltersPerPlan + f) % kinds.size()];
            lines.push_back(name + "=" + settings);
        }
        lines.insert(lines.end(), {"[容错]", "总容错=Y", "Min=0", "Max=3", "设置容错=和数值|跨度值|"});
        const auto file = folder / ("plan" + std::to_string(p) + ".flt");
        if (!base::writeTextLines(file, lines)) return {};
        plans.push_back({file, true});
    }
    return plans;
}

void runBatch(benchmark::State& state, const std::vector<bench::FilterRow>& kinds,
              const number::IndicatorContext& indicators) {
    const auto folder = std::filesystem::temp_directory_path() / "cf_batch_bench";
    const auto plans = writePlans(folder, kinds);
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    filters::FilterContext context{indicators, {}};
    app::NoProgress progress;
    app::BatchServices services{context, [](const std::string&) { return true; }, progress, folder};
    size_t kept = 0;
    for (auto _ : state) {
        auto result = app::judgeBatch(plans, {true, 0, kPlans - 1}, codes, services);
        if (result.outcome != app::BatchOutcome::Filtered) state.SkipWithError(result.message.c_str());
        kept = result.kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
    std::filesystem::remove_all(folder);
}

void BM_BatchRun(benchmark::State& state) {
    number::IndicatorContext indicators;
    indicators.referenceResult = "358";
    runBatch(state, bench::kValuePatternCombinationFilters, indicators);
}
BENCHMARK(BM_BatchRun)->Unit(benchmark::kMicrosecond);

void BM_BatchRunHistoryKinds(benchmark::State& state) {
    static const std::vector<number::Draw> draws = [] {
        auto d = bench::makeDraws();
        d.push_back({"next", "", "", ""});
        return d;
    }();
    number::IndicatorContext indicators;
    indicators.history = draws;
    indicators.selectedIssue = draws.back().issue;
    indicators.referenceResult = draws[draws.size() - 2].result;
    runBatch(state, bench::kHistoryFilters, indicators);
}
BENCHMARK(BM_BatchRunHistoryKinds)->Unit(benchmark::kMicrosecond);

}  // namespace
