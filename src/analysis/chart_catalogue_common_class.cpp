// Charts 13-15: one layout for the digit classes 奇偶, 大小 and 质合.

#include <string>
#include <utility>
#include <vector>

#include "analysis/chart_catalogue_common.h"
#include "analysis/chart_code_values.h"
#include "analysis/chart_series.h"
#include "core/number/digit_class.h"
#include "core/number/feature.h"

namespace cf::analysis {

namespace {

using number::DigitClass;
using number::Digits;
using number::FeatureId;

struct ClassPair {
    int id;
    const char* treeCaption;
    const char* title;
    const char* name;
    DigitClass first;  // 奇, 大, 质: the class with symbol 0
    DigitClass second;
    FeatureId feature;  // its three-position pattern, 0 (first first first) to 7
    const char* firstText;
    const char* secondText;
};

const ClassPair kPairs[] = {
    {13, "奇偶走势", "奇偶走势图", "ParityTrend", DigitClass::Odd, DigitClass::Even, FeatureId::OddEven, "奇", "偶"},
    {14, "大小走势", "大小走势图", "SizeTrend", DigitClass::Big, DigitClass::Small, FeatureId::BigSmall, "大", "小"},
    {15, "质合走势", "质合走势图", "PrimeTrend", DigitClass::Prime, DigitClass::Composite, FeatureId::PrimeComposite,
     "质", "合"},
};

// Each class group of five columns holds the first class at its second column
// and the second class at its fourth; the other three never take a ball.
constexpr int kClassGroup = 20;
const std::vector<int> kExcluded = {20, 22, 24, 25, 27, 29, 30, 32, 34, 35, 37, 39};
constexpr int kCountColumn = 40;
constexpr int kPatternColumn = 44;

// The digits of the first class, then those of the second: the order of the digit row.
std::string digitOrder(const ClassPair& p) {
    return std::string(number::classDigits(p.first)) + std::string(number::classDigits(p.second));
}

// 0 for a digit of the first class, 1 for the second.
int classOf(const ClassPair& p, int digit) { return number::inClass(p.first, digit) ? 0 : 1; }

ChartSeries digitRowSeries(const std::string& order) {
    std::vector<int> slots(10);
    for (std::size_t i = 0; i < order.size(); ++i)
        slots[static_cast<std::size_t>(order[i] - '0')] = static_cast<int>(i);
    return threeDigitsSeries(10, slots);
}

// The class of the 百, 十, 个 digit (position 0-2) or of the 合值 (position 3).
ChartSeries classSeries(const ClassPair& p, int position) {
    auto value = ofCode([p, position](Digits d) {
        return classOf(p, position < 3 ? digitAt(d, position) : d.sum() % 10);
    });
    const int column = kClassGroup + 1 + 5 * position;
    return textSeries(std::move(value), column, {p.firstText, p.secondText}, kChartRed, true, 2);
}

// "A" for three digits of the first class ... "D" for none.
ChartSeries countSeries(const ClassPair& p) {
    auto value = ofCode([p](Digits d) { return classOf(p, d.h) + classOf(p, d.t) + classOf(p, d.u); });
    return textSeries(std::move(value), kCountColumn, {"A", "B", "C", "D"}, kChartBlue);
}

ChartSeries patternSeries(const ClassPair& p) {
    return valueSeries(ofCode([p](Digits d) { return number::featureIndexOfCode(p.feature, d.number()); }),
                       kPatternColumn, kChartBlue);
}

std::vector<ChartLabel> captionsOf(const ClassPair& p) {
    const std::string first = p.firstText;
    const std::string second = p.secondText;
    return chartLabels("11=" + first + "数号码:16=" + second + "数号码:21=百  位:26=十  位:31=个  位:36=合  值:40=" +
                       first + "数个数:46=" + first + " " + second + " 形 态");
}

std::vector<ChartLabel> labelsOf(const ClassPair& p) {
    std::vector<ChartLabel> labels;
    for (char digit : digitOrder(p)) labels.push_back({10 + static_cast<int>(labels.size()), std::string(1, digit)});
    for (int group = 0; group < 4; ++group)
        addLabels(labels, kClassGroup + 1 + 5 * group, {p.firstText, p.secondText}, 2);
    addLabels(labels, kCountColumn, {"A", "B", "C", "D"});
    return labels;
}

std::string noteOf(const ClassPair& p) {
    const std::string first = p.firstText;
    const std::string both = first + p.secondText;
    const auto featureName = number::featureNames()[static_cast<std::size_t>(p.feature)];
    std::string patterns;
    for (const std::string& pattern : number::FeatureValueList(featureName, true))
        patterns += (patterns.empty() ? "" : " ") + pattern;
    return p.title + ("：号码按" + both + "分开排列；百、十、个位和合值的" + both + "，") + first +
           "数个数（A为3个……D为0个），以及" + both + "形态（" + patterns + "）。";
}

ChartDescription classPairChart(const ClassPair& p) {
    ChartDescription c =
        fixedTrendChart(p.id, p.treeCaption, p.title, p.name, 52, "11,20:21,25:26,30:31,35:36,40:41,44:45,52");
    c.excluded = kExcluded;
    c.captions = captionsOf(p);
    c.captionOffset = 4;
    c.labels = labelsOf(p);
    c.digitRuns = {{0, 7, {kPatternColumn}}};
    c.splitLines = {15};
    c.series = {digitRowSeries(digitOrder(p))};
    for (int position = 0; position < 4; ++position) c.series.push_back(classSeries(p, position));
    c.series.push_back(countSeries(p));
    c.series.push_back(patternSeries(p));
    c.note = noteOf(p);
    return c;
}

}  // namespace

std::vector<ChartDescription> classPairCharts() {
    std::vector<ChartDescription> charts;
    for (const ClassPair& p : kPairs) charts.push_back(classPairChart(p));
    return charts;
}

}  // namespace cf::analysis
