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
#include "app/filter_run.h"
#include "core/bets/code_conversions.h"
#include "core/filters/comm_filter.h"

namespace {

using namespace cf;

// Ten compound bets of three or four digits per position, all different.
std::vector<std::string> tenMedia() {
    std::vector<std::string> media;
    for (int i = 0; i < 10; ++i) {
        std::string text;
        for (int position = 0; position < 3; ++position) {
            if (position > 0) text += ',';
            for (int k = 0; k < 3 + (i + position) % 2; ++k) text += char('0' + (i + position * 3 + k * 2) % 10);
        }
        media.push_back(text);
    }
    return media;
}

std::vector<std::pair<std::string, std::string>> mediaFilters() {
    const auto media = tenMedia();
    std::string supMedia = "E|0-10;S|0-10";
    std::string shotAvg = "0.35-0.85";
    std::string supFB = "TJ:";
    std::string mediaTable;
    std::string supMComp;
    std::string intersection;
    for (std::size_t i = 0; i < media.size(); ++i) {
        const auto& m = media[i];
        const auto& next = media[(i + 1) % media.size()];
        supMedia += std::string(i % 2 ? ";D|" : ";K|") + m + ":0-2:0-3";
        shotAvg += ";" + m;
        supFB += m + "/";
        mediaTable += (i ? "\\M" : "M") + std::to_string(i) + "|" + m;
        supMComp += ";A|" + m + "-B|" + next + ":-1~1|-2~2";
        intersection += (i ? ";" : "") + m;
    }
    return {
        {"交集滤除", intersection},
        {"超级对比", "E|0-10;S|0-10;" + mediaTable + supMComp},
        {"交集保留", intersection},
        {"超级媒体", supMedia},
        {"平均命中", shotAvg},
        {"超级分布", "E|0-1;" + supFB + "|M0:0-5+0-9/M1:0-5+0-9/M2:0-5+0-9/M3:0-1+0-2/|E:0-1"},
    };
}


void BM_MediaFiltersRun(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    const auto filters = mediaFilters();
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
