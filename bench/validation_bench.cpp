// Filter validation with every built-in kind ticked, a few conditions each,
// on a 100,000-draw history: the single-settings report over all 1000 codes
// (preparation and every condition row included) and the plain verdicts of
// the command line over the 10,000 newest draws.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/validation_report.h"
#include "common_filter_rows.h"
#include "core/bets/code_conversions.h"
#include "core/filters/comm_filter.h"
#include "draw_database.h"

namespace {

using namespace cf;

const std::pair<const char*, const char*> kKinds[] = {
    // Value, pattern and combination kinds.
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
    // History kinds.
    {"历史个数", "D|冷温热|3热号个数:3;K|邻孤传|2孤号个数:0,1,2,3;D|复隔中|1复号个数:3"},
    {"历史开奖", "D|R|所有开奖:100;D|R|组六特征:10;K|R|组选两码:所有;D|S|差值两码:50"},
    {"号码生克", "K|A1:5SB3:0,5;D|A2:3KB1:1,2;K|A3:9SB2:0,1,2,3,4,5,6,7,8"},
    {"邻期组合", "D|邻期位和|百位:0,18;K|邻期位差|个位:-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9"},
    {"3D变换", "D|H|2D:00,11,22;K|C|1D:0,1,2,3,4,5,6,7,8,9"},
    {"号码遗传", "D|123|同位遗传号码:3;K|456|数字遗传号码:0,1,2,3;D|789|同位奇偶遗传:0"},
    {"遗漏总值", "D|YYY|数字遗漏总值:0;K|YnY|同位遗漏总值:0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"},
    // Media kinds, two media each.
    {"超级媒体", "E|0-10;S|0-10;K|0123,456,789:0-2:0-3;D|147,258,369:0-1:0-3"},
    {"平均命中", "0.35-0.85;0123,456,789;147,258,369"},
    {"超级分布", "E|0-1;TJ:0123,456,789/147,258,369/|M0:0-5+0-9/M1:0-5+0-9/M2:0-5+0-9/M3:0-1+0-2/|E:0-1"},
    {"超级对比", "E|0-10;S|0-10;M0|0123,456,789\\M1|147,258,369;A|0123,456,789-B|147,258,369:-1~1|-2~2"},
    {"交集滤除", "0123,456,789;147,258,369"},
    {"交集保留", "0123,456,789;147,258,369"},
};

// The history held in memory, the selected issue the one after the newest draw.
struct BenchHistory {
    std::vector<number::Draw> draws = bench::makeDraws();
    number::IndicatorContext indicators;
    BenchHistory() {
        indicators.history = draws;
        indicators.selectedIssue = "999999999";
        indicators.referenceResult = draws.back().result;
    }
};

const BenchHistory& history() {
    static const BenchHistory h;
    return h;
}

// The common filter and every other kind, all counting toward the total.
void tickEveryKind(filters::TFilterFactory3D& factory) {
    auto& common = static_cast<filters::TCommFilter&>(factory.CreateFilter("常规过滤"));
    common.Settings = bench::kCommonFilterRows;
    common.ToleranceRows = "和数值|跨度值|";
    for (const auto& [name, settings] : kKinds) {
        auto& filter = factory.CreateFilter(name);
        filter.Settings = settings;
        filter.InTotalTolerance = true;
    }
}

const filters::InvalidFilterQuestion kRefuse = [](const std::string&) { return false; };

void BM_SingleReport(benchmark::State& state) {
    const bets::CodeList codes = bets::Expand("0123456789,0123456789,0123456789");
    const filters::FilterContext context{history().indicators, {}};
    base::NoProgress progress;
    filters::TFilterFactory3D factory;
    tickEveryKind(factory);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto report = analysis::buildSingleReport(factory, codes, true, {context, kRefuse, progress});
        if (!report.ok()) state.SkipWithError(report.message.c_str());
        bytes = report.markup.size();
    }
    state.counters["filters"] = factory.FilterCount();
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SingleReport)->Unit(benchmark::kMillisecond);

void BM_JudgeLines(benchmark::State& state) {
    const auto lines = analysis::historyLines(history().draws, history().indicators.selectedIssue, 10000);
    const filters::FilterContext context{history().indicators, {}};
    filters::TFilterFactory3D factory;
    tickEveryKind(factory);
    if (!factory.PrepareAll(context, kRefuse)) state.SkipWithError("invalid settings");
    std::size_t removed = 0;
    for (auto _ : state) {
        const auto verdicts = analysis::judgeLines(factory, lines, 0, 60);
        removed = 0;
        for (const auto& v : verdicts) removed += v.removed ? 1 : 0;
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["removed"] = static_cast<double>(removed);
}
BENCHMARK(BM_JudgeLines)->Unit(benchmark::kMillisecond);

}  // namespace
