// Charts 69-76, 79 and 110-118: the charts of derived values. Each value is
// the one the filter of the same name reads (core/number), so a chart and its
// filter agree.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_class_trend.h"
#include "analysis/chart_layout.h"
#include "analysis/chart_series.h"
#include "analysis/chart_two_code_trend.h"
#include "core/number/code.h"
#include "core/number/indicator.h"
#include "core/number/matching.h"

namespace cf::analysis {

namespace {

using number::IndicatorId;

// A value that may be negative (signed differences); nothing when the row has none.
using RangeValue = std::function<std::optional<int>(const ChartDraw&)>;

// The values first..last, one column each; with a cap text, values from `last`
// on share the last column under that text ("19+").
struct ValueRange {
    // The aggregate order is first, last, value, caption, colour, capText, so the brace lists
    // below may stop after caption. The defaults 0 and 9 give a ten-column range.
    int first = 0;
    int last = 9;
    RangeValue value;
    std::string caption;
    ChartColour colour = kChartRed;
    // With a non-empty capText, last has no column of its own: every value at or above it lands in
    // the final column.
    std::string capText = {};
};

// One ball at column + value − first with the value (or the cap text) as its text.
ChartSeries rangeSeries(const ValueRange& range, int column) {
    ChartSeries series;
    series.colour = range.colour;
    // column is the group's first column, and the value's offset from first picks the ball's
    // column, e.g. in a −9..9 range the value −3 goes to column + 6.
    series.marks = [range, column](const ChartDraw& draw, ChartMarks& out) {
        const auto v = range.value(draw);
        // Rows without a value, and values below first, draw no ball.
        if (!v || *v < range.first) return;
        // With cap "19+" and last 19, the values 19, 23 and 40 all go to column + 19 with the text
        // "19+". Without a cap, a value above last draws nothing.
        const bool capped = !range.capText.empty() && *v >= range.last;
        if (capped) out.push_back({column + range.last - range.first, range.capText});
        else if (*v <= range.last) out.push_back({column + *v - range.first, std::to_string(*v)});
    };
    return series;
}

void addRange(ChartDescription& chart, const ValueRange& range) {
    // Width counts both ends: 2..16 gives 15 columns and −9..9 gives 19.
    const int width = range.last - range.first + 1;
    // at is the group's first column as appendGroup hands it out, and every ball of this range is
    // placed relative to it.
    const int at = appendGroup(chart, width, [&](int column) { return rangeSeries(range, column); });
    if (range.capText.empty()) {
        chart.digitRuns.push_back(digitRun(at, range.first, range.last));
    } else {
        // With a cap, the digit headers stop one short of last and the final column carries the
        // cap text instead, e.g. 0..18 then "19+".
        chart.digitRuns.push_back(digitRun(at, range.first, range.last - 1));
        chart.labels.push_back({at + width - 1, range.capText});
    }
    // Only ten-column groups get a middle split line, between the values first + 4 and first + 5.
    if (width == 10) chart.splitLines.push_back(at + 5);
    addCaption(chart, at, width, range.caption);
}

// The last digit of a value.
RangeValue tailOf(RangeValue value) {
    // Takes the tail of a non-negative value, e.g. 23 gives 3; a missing value stays missing.
    return [value = std::move(value)](const ChartDraw& draw) -> std::optional<int> {
        const auto v = value(draw);
        if (!v) return std::nullopt;
        return *v % 10;
    };
}

void addDigits(ChartDescription& chart) {
    const int at = appendGroup(chart, 10, [](int column) { return threeDigitsSeries(column); });
    chart.digitRuns.push_back(digitRun(at));
    chart.splitLines.push_back(at + 5);
    addCaption(chart, at, 10, "号码分布");
}

RangeValue indicator(IndicatorId id) {
    return [id](const ChartDraw& draw) -> std::optional<int> {
        // A negative indicator value means the code has none, so the row draws no ball.
        const int v = number::indicatorValue(id, draw.code());
        if (v < 0) return std::nullopt;
        return v;
    };
}

// codeNumber returns a negative number for text that is not a code.
bool isCode(std::string_view text) { return number::codeNumber(text) >= 0; }

// The digit of a position in this row and in the previous row.
std::optional<std::pair<int, int>> withPrevious(const ChartDraw& draw, int position) {
    // earlier(1) is the previous row's text. When either row holds no code there is no pair and no
    // ball.
    const std::string_view previous = draw.earlier(1);
    if (!isCode(draw.code()) || !isCode(previous)) return std::nullopt;
    // The previous digit is read straight from its character, e.g. row "385" after "172" at
    // position 1 gives (8, 7).
    return std::pair{draw.digit(position), previous[static_cast<std::size_t>(position)] - '0'};
}

// Captions by position index: 0 百, 1 十, 2 个.
constexpr const char* kPositionNames[] = {"百位", "十位", "个位"};

// The position pairs in the order 百十, 十个, 百个.
struct PositionPair {
    int a;
    int b;
    const char* name;
};
// The order matches the indicator arrays in positionDifferenceChart and positionSumChart, which
// are indexed in parallel with kPairs.
constexpr PositionPair kPairs[] = {{0, 1, "百十"}, {1, 2, "十个"}, {0, 2, "百个"}};

ChartDescription digitsAndValue(int id, std::string caption, std::string note, ValueRange range) {
    // The chart name is left empty; the digit distribution comes first and the value range after
    // it.
    ChartDescription chart = trendChart(id, std::move(caption), {}, std::move(note));
    addDigits(chart);
    addRange(chart, range);
    return chart;
}

ChartDescription distanceChart() {
    // The range 2..16 gives 15 columns, so no middle split line is added.
    return digitsAndValue(69, "码距值走势", "号码分布及码距值（2-16）的走势。",
                          {2, 16, indicator(IndicatorId::Distance), "码距值"});
}

ChartDescription productTailChart() {
    return digitsAndValue(70, "积尾和走势", "号码分布及积尾和（两两位积的尾数之和，0-27）的走势。",
                          {0, 27, indicator(IndicatorId::ProductTailSum), "积尾和"});
}

// 71, 72: per position with the same position of the previous row.
ChartDescription adjacentChart(int id, std::string caption, std::string note, bool difference) {
    ChartDescription chart = trendChart(id, std::move(caption), {}, std::move(note));
    for (int p = 0; p < 3; ++p) {
        // p and difference are copied into the lambda, so each group keeps its own position after
        // the loop moves on.
        const RangeValue value = [p, difference](const ChartDraw& draw) -> std::optional<int> {
            const auto pair = withPrevious(draw, p);
            if (!pair) return std::nullopt;
            // For a digit 3 after 7, the difference −4 falls at column + 5 of a −9..9 group, and
            // the sum 10 at column + 10 of a 0..18 group.
            return difference ? pair->first - pair->second : pair->first + pair->second;
        };
        // Both layouts are 19 columns wide, so neither gets the middle split line.
        addRange(chart, {difference ? -9 : 0, difference ? 9 : 18, value, kPositionNames[p]});
    }
    return chart;
}

ChartDescription stepChart() {
    ChartDescription chart = trendChart(73, "号码间距走势", {},
                                        "百十间距（十位−百位+9）、十个间距（个位−十位+9）、"
                                        "百个间距（百位−个位+9）的走势，0-18。");
    // The three steps share one 0..18 layout and differ only in the indicator they read.
    addRange(chart, {0, 18, indicator(IndicatorId::HundredsTensStep), "百十间距"});
    addRange(chart, {0, 18, indicator(IndicatorId::TensOnesStep), "十个间距"});
    addRange(chart, {0, 18, indicator(IndicatorId::HundredsOnesStep), "百个间距"});
    return chart;
}

ChartDescription weightedSumChart() {
    ChartDescription chart = trendChart(74, "位积和值走势", {}, "位积和（百位×1+十位×2+个位×3，0-54）的走势。");
    // 55 columns, one per value 0..54, with no split line.
    addRange(chart, {0, 54, indicator(IndicatorId::WeightedSum), "位积和"});
    return chart;
}

// 75, 76: the 3D变2D form "pq" at column + 10p + q.
ChartDescription twoDigitChart(int id, std::string caption, std::string note, std::string mode) {
    ChartDescription chart = trendChart(id, std::move(caption), {}, std::move(note));
    // One 100-column group. The marks lambda copies mode by value, so it keeps no reference to the
    // parameter.
    const int at = appendGroup(chart, 100, [&mode](int column) {
        ChartSeries series;
        series.marks = [mode, column](const ChartDraw& draw, ChartMarks& out) {
            const std::string form = number::twoDigitForm(draw.code(), mode);
            // Forms that are not two characters draw nothing; "47" lands at column + 47 with the
            // text "47".
            if (form.size() == 2) out.push_back({column + (form[0] - '0') * 10 + (form[1] - '0'), form});
        };
        return series;
    });
    // Headers "00" to "99", one per column.
    for (int n = 0; n < 100; ++n) chart.labels.push_back({at + n, std::string{char('0' + n / 10), char('0' + n % 10)}});
    // Nine split lines, one before each new tens digit, at offsets 10 to 90.
    for (int tens = 1; tens < 10; ++tens) chart.splitLines.push_back(at + tens * 10);
    return chart;
}

RangeValue oneDigitForm(std::string mode) {
    return [mode = std::move(mode)](const ChartDraw& draw) -> std::optional<int> {
        const std::string form = number::oneDigitForm(draw.code(), mode);
        // An empty form means the row has no value; otherwise its first character is the digit.
        if (form.empty()) return std::nullopt;
        return form[0] - '0';
    };
}

ChartDescription oneDigitChart() {
    ChartDescription chart =
        trendChart(79, "3D变1D走势图", {}, "3D变1D：差值变换（左）与合值变换（右）的一位数走势。");
    // Mode "C" feeds the left ten columns, and mode "H" the right ten in blue.
    addRange(chart, {0, 9, oneDigitForm("C"), "差值变换"});
    addRange(chart, {0, 9, oneDigitForm("H"), "合值变换", kChartBlue});
    return chart;
}

// 110: the signed differences a − b, then 百减十, 十减个, 百减个 (absolute).
ChartDescription positionDifferenceChart() {
    ChartDescription chart = trendChart(110, "位差走势", "BitDiffTrend",
                                        "两两位置之差：百十、十个、百个的有符号差（-9至9）及其绝对值（0-9）的走势。");
    // Signed differences come first as three 19-column groups in kPairs order, e.g. 百 2 and 十 7
    // give −5 at offset 4.
    for (const PositionPair& pair : kPairs) {
        const RangeValue value = [pair](const ChartDraw& draw) -> std::optional<int> {
            if (!isCode(draw.code())) return std::nullopt;
            return draw.digit(pair.a) - draw.digit(pair.b);
        };
        addRange(chart, {-9, 9, value, std::string(pair.name) + "位差"});
    }
    // Same order as kPairs, so absolute[i] is captioned with kPairs[i].name.
    const IndicatorId absolute[] = {IndicatorId::HundredsMinusTens, IndicatorId::TensMinusOnes,
                                    IndicatorId::HundredsMinusOnes};
    for (int i = 0; i < 3; ++i)
        addRange(chart, {0, 9, indicator(absolute[i]), std::string(kPairs[i].name) + "绝对差", kChartBlue});
    return chart;
}

// 111: 百加十, 十加个, 百加个, then their tails (mod 10).
ChartDescription positionSumChart() {
    ChartDescription chart = trendChart(111, "位和走势", "BitSumTrend",
                                        "两两位置之和：百十、十个、百个的和（0-18）及其尾数（0-9）的走势。");
    const IndicatorId sums[] = {IndicatorId::HundredsPlusTens, IndicatorId::TensPlusOnes,
                                IndicatorId::HundredsPlusOnes};
    for (int i = 0; i < 3; ++i) addRange(chart, {0, 18, indicator(sums[i]), std::string(kPairs[i].name) + "位和"});
    // sums[i] feeds both its 0..18 group and, through tailOf, its 0..9 tail group, e.g. 9 + 8 = 17
    // with tail 7.
    for (int i = 0; i < 3; ++i)
        addRange(chart, {0, 9, tailOf(indicator(sums[i])), std::string(kPairs[i].name) + "合值", kChartBlue});
    return chart;
}

std::vector<ChartDescription> classTrendCharts() {
    using F = ChartClassFamily;
    // Only 大中小 and 012 路 set positions, so only they get the per-position class groups.
    const ClassTrend trends[] = {
        {112, "邻孤传走势", "LGCTrend", "与上期开奖号比较：传号为上期出现的数字，邻号为与上期数字相差1的数字，其余为孤号。",
         F::Neighbour, {"邻", "孤", "传"}, {"邻号", "孤号", "传号"}, false},
        {113, "复隔中走势", "FGZTrend", "复号为上期出现的数字，隔号为上上期出现而上期未出的数字，其余为中号。",
         F::Repeat, {"复", "隔", "中"}, {"复号", "隔号", "中号"}, false},
        {114, "冷温热走势", "LWRTrend", "按前7期出现的期数分：3期及以上为热号，2期为温号，1期及以下为冷号。",
         F::Heat, {"冷", "温", "热"}, {"冷号", "温号", "热号"}, false},
        {115, "大中小走势", "DZXTrend", "大号789，中号3456，小号012：各位置及合值的类别、各类个数及总体值。",
         F::HighMiddleLow, {"大", "中", "小"}, {"大号", "中号", "小号"}, true},
        {116, "012 路走势", "012Trend", "0路0369，1路147，2路258：各位置及合值的路数、各路个数及总体值。",
         F::Route, {"0", "1", "2"}, {"0路", "1路", "2路"}, true},
    };
    std::vector<ChartDescription> charts;
    for (const ClassTrend& trend : trends) charts.push_back(classTrendChart(trend));
    return charts;
}

// Rows before this one passed before the first that holds `digit` at any
// position, as the 遗漏总值 filter counts its misses (here over the chart's rows);
// every row walked, at most kMissWalk, when none holds it.
constexpr int kMissWalk = 500;

int digitMiss(const ChartDraw& draw, int digit) {
    // back starts at 1, the previous row, and a stop at back means back − 1 rows passed without
    // the digit.
    int back = 1;
    for (; back <= kMissWalk; ++back) {
        const std::string_view code = draw.earlier(back);
        // An empty text ends the walk, and only the first three characters are searched. For
        // example, digit 5 with earlier rows "274" then "519" stops at back 2 and returns 1.
        if (code.empty() || code.substr(0, 3).find(static_cast<char>('0' + digit)) != std::string_view::npos) break;
    }
    // When no row within kMissWalk holds the digit, the loop leaves back at 501 and the result is
    // 500.
    return back - 1;
}

// The miss of each position's digit; 遗漏总值 is their sum.
std::optional<int> positionMiss(const ChartDraw& draw, int position) {
    if (!isCode(draw.code())) return std::nullopt;
    return digitMiss(draw, draw.digit(position));
}

std::optional<int> missTotal(const ChartDraw& draw) {
    // This is the same guard that positionMiss checks, so all three optionals below hold values.
    if (!isCode(draw.code())) return std::nullopt;
    // Given kMissWalk, the total ranges 0..1500, e.g. misses 4, 0 and 12 give 16.
    return *positionMiss(draw, 0) + *positionMiss(draw, 1) + *positionMiss(draw, 2);
}

ChartDescription missChart() {
    ChartDescription chart = trendChart(117, "遗漏值走势", "MissTrend",
                                        "各位数字的遗漏值（距上次出现的期数）尾数，遗漏总值（三者之和）的尾数及遗漏总值。");
    for (int p = 0; p < 3; ++p) {
        const RangeValue miss = [p](const ChartDraw& draw) { return positionMiss(draw, p); };
        // Each position shows only the tail of its miss, e.g. a miss of 12 is drawn at offset 2
        // with the text "2".
        addRange(chart, {0, 9, tailOf(miss), std::string(kPositionNames[p]) + "遗漏"});
    }
    addRange(chart, {0, 9, tailOf(&missTotal), "总值尾数", kChartBlue});
    // Values 0..18 get their own columns, and 19 and above share "19+", while the group before
    // shows the same total mod 10.
    addRange(chart, {0, 19, &missTotal, "遗漏总值", kChartRed, "19+"});
    return chart;
}

}  // namespace

std::vector<ChartDescription> valueCharts() {
    // The charts are returned in this order: 69 to 76, 79, 110, 111, the class trends 112 to 116,
    // 117, then the two-code trend chart.
    std::vector<ChartDescription> charts = {
        distanceChart(),
        productTailChart(),
        adjacentChart(71, "邻期位和走势", "各位置与上期同位置数字之和（0-18）的走势。", false),
        adjacentChart(72, "邻期位差走势", "各位置本期减上期同位置数字之差（-9至9）的走势。", true),
        stepChart(),
        weightedSumChart(),
        twoDigitChart(75, "3D变2D(差值)走势", "3D变2D差值变换：|百−十|、|十−个|组成的二位数（00-99）走势。", "C"),
        twoDigitChart(76, "3D变2D(合值)走势", "3D变2D合值变换：(百+十)、(十+个)的尾数组成的二位数（00-99）走势。",
                      "H"),
        oneDigitChart(),
        positionDifferenceChart(),
        positionSumChart(),
    };
    // classTrendCharts returns a temporary, so its charts are moved out rather than copied.
    for (ChartDescription& chart : classTrendCharts()) charts.push_back(std::move(chart));
    charts.push_back(missChart());
    charts.push_back(twoCodeTrendChart());
    return charts;
}

}  // namespace cf::analysis
