// Charts 77, 78 and 150-154: the draw's feature string as one of its 27
// combinations. A combination's index is its position in FeatureValueList, so
// the chart and the 特征过滤 filter agree.

#include <string>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_digit_classes.h"
#include "analysis/chart_layout.h"
#include "analysis/chart_series.h"
#include "core/number/code.h"
#include "core/number/feature.h"
#include "core/number/indicator.h"

namespace cf::analysis {

namespace {

using number::FeatureId;

constexpr int kCombinations = 27;

struct FeatureChart {
    int id;
    const char* caption;
    const char* name;
    FeatureId feature;
    const char* letters;  // one per class, in the feature's symbol order
};

// 升 above, 平 equal to, 降 below the same position of the previous row.
int riseFallIndex(const ChartDraw& draw) {
    const std::string_view previous = draw.earlier(1);
    if (number::codeNumber(previous) < 0) return -1;
    int index = 0;
    for (int p = 0; p < 3; ++p) {
        const int now = draw.digit(p), before = previous[static_cast<std::size_t>(p)] - '0';
        index = index * 3 + (now > before ? 0 : now == before ? 1 : 2);
    }
    return index;
}

int historyIndex(ChartClassFamily family, const ChartDraw& draw) {
    const auto classes = chartDigitClasses(family, draw);
    return classes ? classFeatureIndex(*classes, draw) : -1;
}

// The row's feature as its index 0-26; -1 when the row or its history gives none.
int featureIndex(FeatureId feature, const ChartDraw& draw) {
    const int number = number::codeNumber(draw.code());
    if (number < 0) return -1;
    switch (feature) {
    case FeatureId::RiseFall: return riseFallIndex(draw);
    case FeatureId::Neighbour: return historyIndex(ChartClassFamily::Neighbour, draw);
    case FeatureId::Repeat: return historyIndex(ChartClassFamily::Repeat, draw);
    case FeatureId::Heat: return historyIndex(ChartClassFamily::Heat, draw);
    default: return number::featureIndexOfCode(feature, number);
    }
}

// The letters of combination `index`, the first varying slowest: LLL, LLW, LLR, LWL ...
std::string combination(std::string_view letters, int index) {
    return {letters[static_cast<std::size_t>(index / 9)], letters[static_cast<std::size_t>(index / 3 % 3)],
            letters[static_cast<std::size_t>(index % 3)]};
}

// "0-冷冷冷； 1-冷冷温； ..." with a line break after the 14th.
std::string combinationNote(FeatureId feature) {
    std::string note;
    for (int i = 0; i < kCombinations; ++i) {
        note += std::to_string(i) + "-" + number::featureText(feature, i);
        if (i + 1 < kCombinations) note += i == 13 ? "；\n" : "； ";
    }
    return note;
}

ChartSeries combinationSeries(const FeatureChart& entry, int column) {
    ChartSeries series;
    series.marks = [feature = entry.feature, letters = std::string(entry.letters), column](const ChartDraw& draw,
                                                                                         ChartMarks& out) {
        const int index = featureIndex(feature, draw);
        if (index >= 0) out.push_back({column + index, combination(letters, index)});
    };
    return series;
}

// 上下平 compares each digit with the code's 平均值: its ten extra columns chart it.
void addAverage(ChartDescription& chart) {
    const ChartValue average = [](const ChartDraw& draw) {
        return number::indicatorValue(number::IndicatorId::Average, draw.code());
    };
    const int at = appendGroup(chart, 10, [&](int column) { return valueSeries(average, column, kChartBlue); });
    chart.digitRuns.push_back(digitRun(at));
    chart.splitLines.push_back(at + 5);
    addCaption(chart, at, 10, "平 均 值");
}

ChartDescription featureChart(const FeatureChart& entry) {
    ChartDescription chart = trendChart(entry.id, entry.caption, entry.name, combinationNote(entry.feature));
    const int at = appendGroup(chart, kCombinations, [&](int column) { return combinationSeries(entry, column); });
    chart.digitRuns.push_back(digitRun(at, 0, kCombinations - 1));
    chart.splitLines = {at + 9, at + 18};
    const std::string caption = entry.caption;
    addCaption(chart, at, kCombinations, caption.substr(0, caption.find("走势")));
    if (entry.feature == FeatureId::AboveBelow) addAverage(chart);
    return chart;
}

}  // namespace

std::vector<ChartDescription> featureCharts() {
    const FeatureChart charts[] = {
        {77, "升平降特征走势", "SPJCharactStat", FeatureId::RiseFall, "SPJ"},
        {78, "上下平特征走势", "SXPCharactStat", FeatureId::AboveBelow, "SXP"},
        {150, "012路特征走势", "012luCharactStat", FeatureId::Route, "012"},
        {151, "大中小号特征走势", "DZXCharactStat", FeatureId::HighMiddleLow, "DZX"},
        {152, "邻孤传特征走势", "LGCCharactStat", FeatureId::Neighbour, "LGC"},
        {153, "复隔中特征走势", "FGZCharactStat", FeatureId::Repeat, "FGZ"},
        {154, "冷温热特征走势", "LWRCharactStat", FeatureId::Heat, "LWR"},
    };
    std::vector<ChartDescription> out;
    for (const FeatureChart& entry : charts) out.push_back(featureChart(entry));
    return out;
}

}  // namespace cf::analysis
