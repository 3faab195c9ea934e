#include "analysis/chart_two_code_trend.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/chart_code_values.h"
#include "analysis/chart_layout.h"
#include "core/number/code.h"

namespace cf::analysis {

namespace {

// The pairs of different digits of one route, ascending.
constexpr std::array<std::string_view, 12> kSameRoutePairs = {"03", "06", "09", "14", "17", "25",
                                                               "28", "36", "39", "47", "58", "69"};
constexpr std::string_view kLetters[] = {"A", "B", "C", "D"};
constexpr std::string_view kRoutePairs[] = {"00", "11", "22"};

// A draw with a digit twice (组三, 豹子) is Z3; otherwise its pairs of digits
// sharing a route (one, or three when all share it); otherwise, its three
// routes all different, A-D by its 0路 digit 0, 3, 6 or 9.
struct TwoCodeClass {
    bool z3 = false;
    std::vector<int> pairs;  // indices into kSameRoutePairs
    int route = -1;          // the route of those pairs
    int letter = -1;         // 0-3 for A-D
};

std::optional<TwoCodeClass> twoCodeClass(const ChartDraw& draw) {
    const int number = number::codeNumber(draw.code());
    if (number < 0) return std::nullopt;
    const number::Digits d = number::Digits::of(number).sorted();
    TwoCodeClass c;
    if (!number::IsGroup6(d)) {
        c.z3 = true;
        return c;
    }
    const int digits[] = {d.h, d.t, d.u};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            if (digits[i] % 3 != digits[j] % 3) continue;
            const std::string pair{char('0' + digits[i]), char('0' + digits[j])};
            c.pairs.push_back(static_cast<int>(std::find(kSameRoutePairs.begin(), kSameRoutePairs.end(), pair) -
                                               kSameRoutePairs.begin()));
            c.route = digits[i] % 3;
        }
    if (c.pairs.empty())
        for (int digit : digits)
            if (digit % 3 == 0) c.letter = digit / 3;
    return c;
}

// Z3 at 0, A-D at 1-4, the same-route pairs at 5-16; unlinked, a draw of one
// route holding three pairs.
ChartSeries fineSeries(int column) {
    ChartSeries series;
    series.linked = false;
    series.marks = [column](const ChartDraw& draw, ChartMarks& out) {
        const auto c = twoCodeClass(draw);
        if (!c) return;
        if (c->z3) out.push_back({column, "Z3"});
        if (c->letter >= 0) out.push_back({column + 1 + c->letter, std::string(kLetters[c->letter])});
        for (int pair : c->pairs) out.push_back({column + 5 + pair, std::string(kSameRoutePairs[pair])});
    };
    return series;
}

// 00, 11, 22 by the route of the pairs at 0-2, Z3 at 3, A-D at 4-7.
ChartSeries coarseSeries(int column) {
    ChartSeries series;
    series.colour = kChartBlue;
    series.marks = [column](const ChartDraw& draw, ChartMarks& out) {
        const auto c = twoCodeClass(draw);
        if (!c) return;
        if (c->z3) out.push_back({column + 3, "Z3"});
        else if (c->letter >= 0) out.push_back({column + 4 + c->letter, std::string(kLetters[c->letter])});
        else out.push_back({column + c->route, std::string(kRoutePairs[c->route])});
    };
    return series;
}

}  // namespace

ChartDescription twoCodeTrendChart() {
    ChartDescription chart =
        trendChart(118, "分类二码走势", "TwoCodeTrend",
                   "组三、豹子记Z3；两码同路的记其同路二码（03…69），按路合并为00、11、22；"
                   "三码分属0、1、2路的按其0路号码0、3、6、9记A、B、C、D。");
    const int fine = appendGroup(chart, 17, &fineSeries);
    std::vector<std::string> fineLabels = {"Z3", "A", "B", "C", "D"};
    fineLabels.insert(fineLabels.end(), kSameRoutePairs.begin(), kSameRoutePairs.end());
    addLabels(chart.labels, fine, fineLabels);
    chart.splitLines = {fine + 1, fine + 5};
    addCaption(chart, fine, 17, "分 类 二 码");
    const int coarse = appendGroup(chart, 8, &coarseSeries);
    addLabels(chart.labels, coarse, {"00", "11", "22", "Z3", "A", "B", "C", "D"});
    chart.splitLines.push_back(coarse + 3);
    chart.splitLines.push_back(coarse + 4);
    addCaption(chart, coarse, 8, "路 数");
    return chart;
}

}  // namespace cf::analysis
