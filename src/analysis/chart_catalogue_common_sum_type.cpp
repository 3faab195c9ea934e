// Charts 19 (sums of the digits of one class) and 20 (the code's types).

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/chart_catalogue_common.h"
#include "analysis/chart_code_values.h"
#include "analysis/chart_series.h"
#include "core/number/category.h"
#include "core/number/digit_class.h"

namespace cf::analysis {

namespace {

using number::CategoryId;
using number::DigitClass;
using number::Digits;

// The sum of the digits of a class, a digit drawn twice counting twice.
int classSum(DigitClass c, Digits d) {
    int sum = 0;
    for (int digit : {d.h, d.t, d.u})
        if (number::inClass(c, digit)) sum += digit;
    return sum;
}

struct ClassSum {
    DigitClass digitClass;
    int column;
    ChartValueColumns columns;
};

// Each sum over the values it can take, up to its cap: 奇码和 0-19, 偶码和
// the even 0-18, 大码和 0 and 5-22 (one big digit is at least 5), 小码和 0-9.
std::vector<ClassSum> classSums() {
    std::vector<int> big = valueRange(5, 22);
    big.insert(big.begin(), 0);
    return {{DigitClass::Odd, 10, {valueRange(0, 19), 20}},
            {DigitClass::Even, 31, {valueRange(0, 18, 2), 20}},
            {DigitClass::Big, 42, {big, 23}},
            {DigitClass::Small, 62, {valueRange(0, 9), 10}}};
}

ChartDescription specialSumTrend() {
    ChartDescription c =
        fixedTrendChart(19, "特殊和值走势", "特殊和值走势图", "SpecSumTrend", 73, "11,31:32,42:43,62:63,73");
    c.captions = chartLabels("19=奇    码    和:35=偶 码 和:50=大    码    和:66=小 码 和");
    c.captionOffset = 4;
    for (const ClassSum& s : classSums()) {
        const auto labels = s.columns.labels(s.column);
        c.labels.insert(c.labels.end(), labels.begin(), labels.end());
        const DigitClass digitClass = s.digitClass;
        c.series.push_back(
            listedValueSeries(ofCode([digitClass](Digits d) { return classSum(digitClass, d); }), s.column, s.columns));
    }
    c.splitLines = {20, 36, 48, 67};
    c.note = "特殊和值走势图：奇数号码之和（奇码和）、偶数号码之和（偶码和）、"
             "大号5-9之和（大码和）与小号0-4之和（小码和），超出范围的和值记在最后一列。";
    return c;
}

// The position of the code's text among the category's values.
int categoryIndex(CategoryId id, Digits d) {
    const auto values = number::categoryValues(id);
    const auto text = number::categoryText(id, d.number());
    return static_cast<int>(std::find(values.begin(), values.end(), text) - values.begin());
}

ChartValue categoryValue(CategoryId id) {
    return ofCode([id](Digits d) { return categoryIndex(id, d); });
}

// The numbers 1..n of a category's values, as texts.
std::vector<std::string> numbered(CategoryId id) {
    std::vector<std::string> texts;
    for (std::size_t i = 1; i <= number::categoryValues(id).size(); ++i) texts.push_back(std::to_string(i));
    return texts;
}

// "1升组合 2降组合 ..." for the note.
std::string numberedValues(CategoryId id) {
    std::string text;
    int n = 0;
    for (std::string_view value : number::categoryValues(id))
        text += (text.empty() ? "" : " ") + std::to_string(++n) + std::string(value);
    return text;
}

// 升降组合 and 连号类型 are numbered 1.. in their selection order, 号码区段
// A-D is the code value in quarters (A 000-249 ... D 750-999), 连号 counts 0
// and 9 as neighbours, and a code 隔号 when two of its digits differ by 2.
ChartDescription typeTrend() {
    ChartDescription c = fixedTrendChart(20, "类型走势", "类型走势图", "", 41, "11,20:21,26:27,30:31,32:33,39:40,41");
    c.captions = chartLabels("13=号 码 分 布:21=升降组合:26=号码区段:30=组三:34=连    号:39=隔号");
    c.captionOffset = 4;
    c.labels = chartLabels("26=A:27=B:28=C:29=D:30=是:31=否:39=是:40=否");
    c.digitRuns = {{0, 9, {10}}, {1, 6, {20}}, {1, 7, {32}}};
    c.splitLines = {15};
    c.series = {threeDigitsSeries(10),
                textSeries(categoryValue(CategoryId::RiseFall), 20, numbered(CategoryId::RiseFall)),
                textSeries(categoryValue(CategoryId::Zone), 26, {"A", "B", "C", "D"}),
                textSeries(ofCode([](Digits d) { return number::IsGroup3(d) ? 0 : 1; }), 30, {"是", "否"}),
                textSeries(categoryValue(CategoryId::Consecutive), 32, numbered(CategoryId::Consecutive)),
                textSeries(ofCode([](Digits d) { return categoryIndex(CategoryId::Spacing, d) == 0 ? 1 : 0; }), 39,
                           {"是", "否"})};
    c.note = "类型走势图：号码分布；升降组合（" + numberedValues(CategoryId::RiseFall) +
             "）；号码区段（A 000-249，B 250-499，C 500-749，D 750-999）；是否组三；连号类型（" +
             numberedValues(CategoryId::Consecutive) + "，0与9相连）；是否隔号（有两个号码相差2）。";
    return c;
}

}  // namespace

std::vector<ChartDescription> sumTypeCharts() { return {specialSumTrend(), typeTrend()}; }

}  // namespace cf::analysis
