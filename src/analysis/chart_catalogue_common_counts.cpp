// Charts 21-25: the distribution of whole codes, of two-digit pairs, and the
// bar charts of 和值, 合值 and the digits.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/chart_catalogue_common.h"
#include "analysis/chart_code_values.h"
#include "core/number/code.h"

namespace cf::analysis {

namespace {

using number::Digits;

ChartDescription wholeDistribution() {
    ChartDescription c;
    c.id = 21;
    c.treeCaption = "整体分布图";
    c.title = "号码整体分布图";
    c.name = "WholeDist";
    c.kind = ChartKind::Distribution;
    c.note = "号码整体分布图：统计范围内开出过的每个号码及其出现次数（括号内）。";
    return c;
}

// The 55 box pairs "00", "01" ... "09", "11" ... "99": the index of a pair,
// smaller digit first.
int pairIndex(int a, int b) {
    if (a > b) std::swap(a, b);
    return 10 * a - a * (a - 1) / 2 + (b - a);
}

constexpr int kPairColumn = 10;

// The pairs 百十 (red), 十个 (blue) and 百个 (green) in one unlinked series;
// a pair that comes out twice in a draw is one ball, in the colour of the first.
ChartSeries pairSeries() {
    ChartSeries s;
    s.linked = false;
    s.marks = [](const ChartDraw& draw, ChartMarks& out) {
        const int n = number::codeNumber(draw.code());
        if (n < 0) return;
        const Digits d = Digits::of(n);
        const std::pair<int, int> pairs[] = {{d.h, d.t}, {d.t, d.u}, {d.h, d.u}};
        const ChartColour colours[] = {kChartRed, kChartBlue, kChartGreen};
        std::vector<int> taken;
        for (int i = 0; i < 3; ++i) {
            const auto [a, b] = pairs[i];
            const int column = kPairColumn + pairIndex(a, b);
            if (std::find(taken.begin(), taken.end(), column) != taken.end()) continue;
            taken.push_back(column);
            out.push_back({column, std::to_string(std::min(a, b)) + std::to_string(std::max(a, b)), colours[i]});
        }
    };
    return s;
}

ChartDescription twoCodeDistribution() {
    ChartDescription c = fixedTrendChart(22, "二码分布图", "分类二码走势图", "TwoCodeDist", 65, "11,65");
    c.captions = chartLabels("35=顺序二码走势图");
    c.captionOffset = 4;
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            c.labels.push_back({kPairColumn + pairIndex(a, b), std::to_string(a) + std::to_string(b)});
    c.series = {pairSeries()};
    c.note = "分类二码走势图：每期号码的二码组合（小数在前），红球为百十位、蓝球为十个位、绿球为百个位。";
    return c;
}

std::vector<std::string> valueTexts(int last) {
    std::vector<std::string> texts;
    for (int v = 0; v <= last; ++v) texts.push_back(std::to_string(v));
    return texts;
}

// A bar chart: one bar per value, a bar and a gap per value plus a margin.
ChartDescription barChart(int id, std::string title, std::string name, int lastValue,
                          std::function<void(Digits, std::vector<int>&)> count, std::string note) {
    ChartDescription c;
    c.id = id;
    c.treeCaption = title;
    c.title = std::move(title);
    c.name = std::move(name);
    c.kind = ChartKind::Bars;
    c.barValues = valueTexts(lastValue);
    c.columns = 2 * static_cast<int>(c.barValues.size()) + 1;
    c.barCount = [count = std::move(count)](std::string_view code, std::vector<int>& valueIndices) {
        const int n = number::codeNumber(code);
        if (n >= 0) count(Digits::of(n), valueIndices);
    };
    c.note = std::move(note);
    return c;
}

void countSum(Digits d, std::vector<int>& out) { out.push_back(d.sum()); }
void countTail(Digits d, std::vector<int>& out) { out.push_back(d.sum() % 10); }
// Every position counts: a digit drawn twice counts twice.
void countDigits(Digits d, std::vector<int>& out) { out.insert(out.end(), {d.h, d.t, d.u}); }

std::vector<ChartDescription> barCharts() {
    return {barChart(23, "和值统计图", "SumStat", 27, countSum, "和值统计图：统计范围内和数值0-27各出现的次数。"),
            barChart(24, "合值统计图", "SumExStat", 9, countTail,
                     "合值统计图：统计范围内合值（和值的个位数）0-9各出现的次数。"),
            barChart(25, "0-9统计图", "09Stat", 9, countDigits,
                     "0-9统计图：统计范围内百、十、个位上数字0-9各出现的次数，一期开出两次的数字计两次。")};
}

}  // namespace

std::vector<ChartDescription> countCharts() {
    std::vector<ChartDescription> charts = {wholeDistribution(), twoCodeDistribution()};
    for (ChartDescription& chart : barCharts()) charts.push_back(std::move(chart));
    return charts;
}

}  // namespace cf::analysis
