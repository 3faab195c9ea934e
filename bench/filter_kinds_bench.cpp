// A filtering run over all 1000 codes with every value, pattern and
// combination kind ticked, each with a few conditions, on a 100,000-draw
// history; preparation (parsing, history look-ups, per-code tables) included.
// Every filter counts toward a wide total tolerance, so no code is settled
// early and every filter judges every code.

#include <benchmark/benchmark.h>

#include <vector>

#include "app/filter_run.h"
#include "core/bets/code_conversions.h"
#include "core/number/draw.h"

namespace {

using namespace cf;

const std::pair<const char*, const char*> kFilters[] = {
    {"单值排除", "D|跨度值:0;D|遗漏总值:0;D|合值跨度:9"},
    {"数据类型", "D|基本类型:AAA;K|号码区段:A区,B区,C区,D区;D|连号类型:顺序三连"},
    {"加胆过滤", "K|A:0123456789;D|P:*9*;K|P:***"},
    {"个数过滤", "K|奇数个数:0,1,2,3;D|大奇个数:3;K|0路个数:0,1,2"},
    {"特征过滤", "D|奇偶特征:奇奇奇;D|冷温热特征:热热热;D|邻孤传特征:传传传;D|复隔中特征:复复复;D|升平降特征:平平平"},
    {"匹配过滤", "K|M:0,1,2,3|01234;D|M:3|123,456,789"},
    {"常用指标", "E|0-1;D|和数值:0,1,2,25,26,27;K|跨度值:1,2,3,4,5,6,7,8,9;D|遗漏总值:0,1;K|遗传值:0,1,2"},
    {"二码过滤", "D|0:12,34,56;D|3:19,28;K|S:**"},
    {"差值组合", "D|LR/YYY:SUB=-18,9;K|RL/YnY:Sub=-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9"},
    {"合值组合", "D|YYY:SumEnd=0;D|YnY:Sum=5"},
    {"振幅过滤", "D|和数值:-20,20;K|跨度值:-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9"},
    {"奇偶过滤", "D|百位数:1;K|个位数:0;D|和数值:1"},
    {"大小过滤", "D|跨度值:1;K|合值:0"},
    {"012路过滤", "D|合值:2;K|百位数:0"},
    {"相对大小", "D|最大数|H:9;K|中间数|*:0,1,2,3,4,5,6,7,8,9"},
    {"比例过滤", "D|DZX|3：0：0;D|LWR|0：0：3;D|FGZ|3：0：0;D|LGC|0：0：3"},
    {"余数过滤", "D|号码值/7:0;K|和数值/3:0,1,2"},
};

// 100,000 drawn issues in issue order, then the selected issue, not drawn yet.
std::vector<number::Draw> history() {
    std::vector<number::Draw> draws;
    unsigned seed = 12345;
    for (int i = 0; i <= 100000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const std::string result = i < 100000 ? std::to_string(1000 + seed / 65536 % 1000).substr(1) : "";
        draws.push_back({std::to_string(100000000 + i), result, "", "2024-01-01 00:00:00"});
    }
    return draws;
}

void BM_FilterKindsRun(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    const auto draws = history();
    number::IndicatorContext indicators;
    indicators.history = draws;
    indicators.selectedIssue = draws.back().issue;
    indicators.referenceResult = draws[draws.size() - 2].result;
    filters::FilterContext context{indicators, {}};
    app::NoProgress progress;
    size_t kept = 0;
    for (auto _ : state) {
        filters::TFilterFactory3D factory;
        for (const auto& [name, settings] : kFilters) {
            auto& filter = factory.CreateFilter(name);
            filter.Settings = settings;
            filter.InTotalTolerance = true;
        }
        if (!factory.PrepareAll(context, [](const std::string&) { return false; }))
            state.SkipWithError("invalid settings");
        auto judged = app::judgeCodes(factory, codes, 0, 17, progress);
        kept = judged->kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FilterKindsRun)->Unit(benchmark::kMicrosecond);

}  // namespace
