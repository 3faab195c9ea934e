// Charts 11-25: the whole-code trend charts, the distributions and the bar charts.
// Here the charts of the plain digits: 11, 12, 16, 17, 18.

#include "analysis/chart_catalogue_common.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "analysis/chart_code_values.h"
#include "analysis/chart_series.h"

namespace cf::analysis {

namespace {

using number::Digits;

// The 合值 is the last digit of the digit sum. For example, 9, 8 and 7 sum to 24, which gives 4.
int tailOf(Digits d) { return d.sum() % 10; }

ChartDescription commonTrend() {
    // The 60 columns are split into five groups of ten: 百, 十, 个, 合值 and 跨度. Each series below
    // starts at its group's first column (10, 20 … 50).
    ChartDescription c = fixedTrendChart(11, "常规走势", "常规走势图", "CommTrend", 60, "11,20:21,30:31,40:41,50:51,60");
    c.captions = chartLabels("14=百 位 数:24=十 位 数:34=个 位 数:44=合        值:54=跨        度");
    c.captionOffset = 4;
    // The 0-9 digit row is repeated at the first column of each of the five groups, so a value v
    // lands under the digit v.
    c.digitRuns = {{0, 9, {10, 20, 30, 40, 50}}};
    c.splitLines = {15, 25, 35, 45, 55};
    c.series = {digitSeries(0, 10), digitSeries(1, 20), digitSeries(2, 30),
                valueSeries(ofCode(tailOf), 40, kChartBlue),
                valueSeries(ofCode([](Digits d) { return d.max() - d.min(); }), 50, kChartBlue)};
    c.note = "常规走势图：百位、十位、个位号码的分布，以及合值（和值的个位数）和跨度（最大数减最小数）的走势。";
    return c;
}

// Rank 0 (A, smallest) to 2 (C, largest) of a position's digit. Of equal
// digits the earlier position ranks lower, so every row shows A, B and C once
// and the letters match the 最小数/中间数/最大数 columns.
int rankOf(Digits d, int position) {
    const int digit = digitAt(d, position);
    int rank = 0;
    for (int other = 0; other < 3; ++other) {
        const int theirs = digitAt(d, other);
        // A lower digit, or an equal digit at an earlier position, pushes the rank up. For 5, 3, 5
        // the ranks are 百 = 1 (B), 十 = 0 (A) and 个 = 2 (C). Without the position tie-break, both
        // 5s would get B.
        if (theirs < digit || (theirs == digit && other < position)) ++rank;
    }
    return rank;
}

ChartSeries rankSeries(int position, ChartColour colour) {
    // Each position gets three columns for A, B and C: 百 at 10-12, 十 at 13-15 and 个 at 16-18.
    // These match the labels set in ordinalTrend.
    return textSeries(ofCode([position](Digits d) { return rankOf(d, position); }), 10 + 3 * position,
                      {"A", "B", "C"}, colour);
}

ChartDescription ordinalTrend() {
    ChartDescription c =
        fixedTrendChart(12, "顺序走势", "顺序走势图", "OrdinalTrend", 49, "11,13:14,16:17,19:20,29:30,39:40,49");
    c.captions = chartLabels("10=百    位:13=十    位:16=个    位:23=最 小 数:33=中 间 数:43=最 大 数");
    c.captionOffset = 4;
    c.labels = chartLabels("10=A:11=B:12=C:13=A:14=B:15=C:16=A:17=B:18=C");
    // The digit rows sit over the 最小数, 中间数 and 最大数 groups. The rank columns 10-18 carry letter
    // labels instead.
    c.digitRuns = {{0, 9, {19, 29, 39}}};
    c.splitLines = {24, 34, 44};
    c.series = {rankSeries(0, kChartBlue),
                rankSeries(1, kChartRed),
                rankSeries(2, kChartBlue),
                valueSeries(ofCode([](Digits d) { return d.min(); }), 19),
                valueSeries(ofCode([](Digits d) { return d.middle(); }), 29),
                valueSeries(ofCode([](Digits d) { return d.max(); }), 39)};
    c.note = "顺序走势图：各位号码按大小排名，A为最小、B为中间、C为最大，号码相同时靠前的位排名在前；"
             "右侧为最小数、中间数、最大数的走势。";
    return c;
}

// Per position the distance to the same position of the previous draw.
ChartDescription spanTrend() {
    ChartDescription c = fixedTrendChart(16, "跨度走势", "跨度走势图", "SpanTrend", 40, "11,20:21,30:31,40");
    c.captions = chartLabels("13=百 位 跨 度:23=十 位 跨 度:33=个 位 跨 度");
    c.captionOffset = 4;
    c.digitRuns = {{0, 9, {10, 20, 30}}};
    c.splitLines = {15, 25, 35};
    for (int position = 0; position < 3; ++position)
        c.series.push_back(valueSeries(ofCodeAndPrevious([position](Digits now, Digits before) {
                                           // The distance is taken from the previous draw's digit
                                           // at the same position. For example, 7 now and 2 before
                                           // gives 5, which lands at the group's column plus 5.
                                           return std::abs(digitAt(now, position) - digitAt(before, position));
                                       }),
                                       10 + 10 * position));
    c.note = "跨度走势图：百位、十位、个位号码与上一期同位号码之差的绝对值。";
    return c;
}

ChartDescription sumTrend() {
    ChartDescription c = fixedTrendChart(17, "和（合）值走势", "和（合）值走势图", "SumTrend", 48, "11,20:21,48");
    c.captions = chartLabels("13=合        值:32=和    数    值");
    c.captionOffset = 4;
    // The 和数值 run covers 0-27, which is 28 columns from 20 to 47. This is why the chart ends at 48
    // columns.
    c.digitRuns = {{0, 9, {10}}, {0, 27, {20}}};
    c.splitLines = {15, 30, 40};
    c.series = {valueSeries(ofCode(tailOf), 10), valueSeries(ofCode([](Digits d) { return d.sum(); }), 20)};
    c.note = "和（合）值走势图：合值（和值的个位数）0-9与和数值0-27的走势。";
    return c;
}

// 奇/偶 and 大/小 of the 合值 sit on every other column; the columns between
// never take a ball and are left out of the counts.
ChartDescription sumFeatureTrend() {
    ChartDescription c = fixedTrendChart(18, "合值特征走势", "合值特征走势图", "SumExTrend", 30, "11,15:16,20:21,30");
    c.excluded = {10, 12, 14, 15, 17, 19};
    c.captions = chartLabels("11=合值奇偶:16=合值大小:23=合 值 跨 度");
    c.captionOffset = 4;
    c.labels = chartLabels("11=奇:13=偶:16=大:18=小");
    c.digitRuns = {{0, 9, {20}}};
    c.splitLines = {25};
    // Symbol 0 marks an odd 合值. With the step of 2, 奇 sits at column 11 and 偶 at 13, and likewise
    // 大 at 16 and 小 at 18. For example, a 合值 of 7 marks 奇 and 大.
    const ChartValue parity = ofCode([](Digits d) { return tailOf(d) % 2 == 1 ? 0 : 1; });
    const ChartValue size = ofCode([](Digits d) { return tailOf(d) >= 5 ? 0 : 1; });
    c.series = {textSeries(parity, 11, {"奇", "偶"}, kChartRed, true, 2),
                textSeries(size, 16, {"大", "小"}, kChartRed, true, 2),
                valueSeries(ofCodeAndPrevious([](Digits now, Digits before) {
                                // For example, a 合值 of 3 now and 8 before gives 5, which is drawn
                                // at column 25.
                                return std::abs(tailOf(now) - tailOf(before));
                            }),
                            20)};
    c.note = "合值特征走势图：合值的奇偶、大小（大5-9，小0-4），"
             "以及合值与上一期合值之差的绝对值（合值跨度）。";
    return c;
}

}  // namespace

// Only the names, the column count and the group string are filled in here. Callers set the
// captions, labels, runs and series afterwards.
ChartDescription fixedTrendChart(int id, std::string treeCaption, std::string title, std::string name, int columns,
                            std::string groups) {
    ChartDescription c;
    c.id = id;
    c.treeCaption = std::move(treeCaption);
    c.title = std::move(title);
    c.name = std::move(name);
    c.columns = columns;
    c.groups = std::move(groups);
    return c;
}

std::vector<ChartDescription> digitCharts() {
    // The order here gives the ids 11, 12, 16, 17 and 18. commonCharts re-sorts them in any case.
    return {commonTrend(), ordinalTrend(), spanTrend(), sumTrend(), sumFeatureTrend()};
}

std::vector<ChartDescription> commonCharts() {
    std::vector<ChartDescription> all;
    // Each part returns its charts by value, so they are moved out of the temporary vector. The
    // ids 11-25 are split across the four parts without repeats.
    for (auto part : {digitCharts, classPairCharts, sumTypeCharts, countCharts})
        for (ChartDescription& chart : part()) all.push_back(std::move(chart));
    // Sorting by id interleaves the parts into the order 11-25. The ids are distinct, so sort
    // stability does not matter.
    std::sort(all.begin(), all.end(), [](const ChartDescription& a, const ChartDescription& b) { return a.id < b.id; });
    return all;
}

}  // namespace cf::analysis
