// Charts 30-36, 40-46 and 50-56: the charts of one position. Every chart
// starts with the position's digit over columns 10-19 and appends the column
// groups of the classes it charts; the three positions share all of it.

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_layout.h"
#include "analysis/chart_series.h"
#include "core/number/digit_class.h"
#include "core/number/reference_class.h"

namespace cf::analysis {

namespace {

namespace num = cf::number;

constexpr int kFixedColumns = 10;
// Misses from this many draws on share one column.
constexpr int kMissCap = 10;

// The digit at `position` of a code; -1 when it has none.
int digitAt(std::string_view code, int position) { return ChartDraw(code, {}).digit(position); }

// --- the class of the position's digit ---

ChartValue digitClassOf(int position, std::vector<num::DigitClass> classes) {
    return [position, classes = std::move(classes)](const ChartDraw& d) {
        return num::firstClassOf(classes, d.digit(position));
    };
}

// 邻, 孤, 传 against the previous draw; none before the first draw.
ChartValue neighbourClassOf(int position) {
    return [position](const ChartDraw& d) {
        const std::string_view previous = d.earlier(1);
        const int digit = d.digit(position);
        if (previous.empty() || digit < 0) return -1;
        return static_cast<int>(num::neighbourClass(num::digitMask(previous), digit));
    };
}

// 复, 隔, 中 against the two previous draws.
ChartValue repeatClassOf(int position) {
    return [position](const ChartDraw& d) {
        const std::string_view previous = d.earlier(1);
        const int digit = d.digit(position);
        if (previous.empty() || digit < 0) return -1;
        return static_cast<int>(num::repeatClass(num::digitMask(previous), num::digitMask(d.earlier(2)), digit));
    };
}

// 冷, 温, 热 by how many of the recent draws (fewer at the start) hold the digit.
ChartValue heatClassOf(int position) {
    return [position](const ChartDraw& d) {
        const int digit = d.digit(position);
        if (d.earlier(1).empty() || digit < 0) return -1;
        std::array<int, 10> counts{};
        for (int back = 1; back <= num::kHeatWindow && !d.earlier(back).empty(); ++back)
            num::countHolding(counts, d.earlier(back));
        return static_cast<int>(num::heatClass(counts[static_cast<std::size_t>(digit)]));
    };
}

// Draws since the position last had its digit, counted back to the first draw
// when it never had it; the walk stops at the cap.
ChartValue positionMiss(int position) {
    return [position](const ChartDraw& d) {
        const int digit = d.digit(position);
        if (digit < 0) return -1;
        for (int back = 1; back <= kMissCap; ++back) {
            const std::string_view code = d.earlier(back);
            if (code.empty() || digitAt(code, position) == digit) return back - 1;
        }
        return kMissCap;
    };
}

// --- the column groups ---

// Appends a group of `width` columns at the chart's right edge with its series.
void appendGroup(ChartDescription& chart, int width, std::string caption, ChartSeries series) {
    const int first = appendGroup(chart, width, [&series](int) { return std::move(series); });
    addCaption(chart, first, width, std::move(caption));
}

// The classes of one group, in column order.
struct Classes {
    std::string caption;
    std::vector<std::string> texts;
    ChartValue value;
    // A free column before, between and after the classes (for two classes
    // in a row of several groups, or one class group alone).
    bool spaced = true;
};

void appendClasses(ChartDescription& chart, Classes classes) {
    const int count = static_cast<int>(classes.texts.size());
    const int step = classes.spaced ? 2 : 1;
    const int first = chart.columns + step - 1;
    const int width = classes.spaced ? 2 * count + 1 : count;
    if (classes.spaced)
        for (int c = chart.columns; c < chart.columns + width; c += 2) chart.excluded.push_back(c);
    for (int i = 0; i < count; ++i)
        chart.labels.push_back({first + step * i, classes.texts[static_cast<std::size_t>(i)]});
    appendGroup(chart, width, std::move(classes.caption),
                textSeries(std::move(classes.value), first, std::move(classes.texts), kChartBlue, true, step));
}

void appendMisses(ChartDescription& chart, int position) {
    const int first = chart.columns;
    const std::string capText = std::to_string(kMissCap) + '+';
    chart.digitRuns.push_back(digitRun(first));
    chart.labels.push_back({first + kMissCap, capText});
    chart.splitLines.push_back(first + 5);
    appendGroup(chart, kMissCap + 1, "遗漏值",
                valueSeries(positionMiss(position), first, kChartBlue, true, kMissCap, capText));
}

// --- the charts ---

constexpr std::array<const char*, 3> kPositionNames = {"百位", "十位", "个位"};
constexpr std::array<const char*, 3> kNamePrefixes = {"Hun", "Ten", "One"};

// The chart `kind` (0-6) of a position with its digit group; the caller
// appends the rest.
ChartDescription digitChart(int position, int kind, std::string_view caption, std::string_view name,
                            std::string_view note) {
    const std::string positionName = kPositionNames[static_cast<std::size_t>(position)];
    ChartDescription chart;
    chart.id = 30 + 10 * position + kind;
    chart.treeCaption = positionName + std::string(caption) + "走势";
    chart.title = chart.treeCaption + "图";
    chart.name = kNamePrefixes[static_cast<std::size_t>(position)] + std::string(name) + "Trend";
    chart.note = positionName + std::string(note);
    chart.columns = kFixedColumns;
    chart.captionOffset = 4;
    chart.digitRuns.push_back(digitRun(kFixedColumns));
    chart.splitLines.push_back(kFixedColumns + 5);
    appendGroup(chart, 10, "标准分布", digitSeries(position, kFixedColumns));
    return chart;
}

ChartDescription classChart(int position, int kind, std::string_view caption, std::string_view name,
                            std::string_view note, std::vector<Classes> classes) {
    ChartDescription chart = digitChart(position, kind, caption, name, note);
    for (Classes& c : classes) appendClasses(chart, std::move(c));
    return chart;
}

void appendChartsOf(int p, std::vector<ChartDescription>& charts) {
    using enum num::DigitClass;
    const Classes routes{"012路", {"0路", "1路", "2路"}, digitClassOf(p, {Route0, Route1, Route2})};
    const Classes sizes{"大中小", {"大", "中", "小"}, digitClassOf(p, {High, Middle, Low})};
    auto packed = [](Classes c) {
        c.spaced = false;
        return c;
    };
    charts.push_back(classChart(p, 0, "常规", "Comm", "号码的标准分布，以及奇偶、大小、质合、大中小和012路属性。",
                                {{"奇偶", {"奇", "偶"}, digitClassOf(p, {Odd, Even})},
                                 {"大小", {"大", "小"}, digitClassOf(p, {Big, Small})},
                                 {"质合", {"质", "合"}, digitClassOf(p, {Prime, Composite})},
                                 packed(sizes),
                                 packed(routes)}));
    charts.push_back(classChart(p, 1, "012路", "012", "号码的012路：0路为0、3、6、9，1路为1、4、7，2路为2、5、8。",
                                {routes}));
    charts.push_back(classChart(p, 2, "大中小", "DZX", "号码的大中小：大为7、8、9，中为3、4、5、6，小为0、1、2。",
                                {sizes}));
    charts.push_back(classChart(p, 3, "邻孤传", "LGC",
                                "号码的邻孤传：上期开出的号码为传，与上期号码相差1的为邻，其余为孤。",
                                {{"邻孤传", {"邻", "孤", "传"}, neighbourClassOf(p)}}));
    charts.push_back(classChart(p, 4, "复隔中", "FGZ",
                                "号码的复隔中：上期开出的号码为复，上上期开出而上期未开出的为隔，其余为中。",
                                {{"复隔中", {"复", "隔", "中"}, repeatClassOf(p)}}));
    charts.push_back(classChart(p, 5, "冷温热", "LWR",
                                "号码的冷温热：前7期中开出3期及以上的为热，2期的为温，其余为冷。",
                                {{"冷温热", {"冷", "温", "热"}, heatClassOf(p)}}));
    ChartDescription misses = digitChart(p, 6, "遗漏值", "Miss",
                                         "号码的遗漏值：本期号码距上次在该位开出相隔的期数，10期及以上记为10+。");
    appendMisses(misses, p);
    charts.push_back(std::move(misses));
}

}  // namespace

std::vector<ChartDescription> positionCharts() {
    std::vector<ChartDescription> charts;
    for (int position = 0; position < 3; ++position) appendChartsOf(position, charts);
    return charts;
}

}  // namespace cf::analysis
