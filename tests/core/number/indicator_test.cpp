/*
 * Checks every numeric indicator against a plain reference formula for all 1000 codes, through
 * three paths: by name, by id and through `indicatorTable`. Three indicators also read a context,
 * which holds the issue, a reference code and a history. `IndicatorContext` is built as {issue,
 * reference, history, 1}. Other tests fix the catalogue's contents and flags, the edge values, the
 * -1 given for a missing code or unknown name, and the offered value lists. The last test requires
 * `indicatorColumn` to match the per-code value for all 1000 codes under one shared context.
 */
#include "core/number/indicator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/number/code.h"

namespace cf::number {
namespace {

using Positions = std::array<int, 3>;  // hundreds, tens, ones
using Formula = std::function<int(const Positions&)>;

// The helpers below take digits in hundreds, tens, ones order.
int sum(const Positions& p) { return p[0] + p[1] + p[2]; }
// Adds only the digits that appear in `set`, counting each position separately, so 555 with "5"
// gives 15.
int sumOfDigitsIn(const Positions& p, std::string_view set) {
    int total = 0;
    for (int d : p)
        if (set.find(char('0' + d)) != std::string_view::npos) total += d;
    return total;
}
// Counts positions rather than distinct digits.
int countOfDigitsIn(const Positions& p, std::string_view set) {
    return static_cast<int>(
        std::count_if(p.begin(), p.end(), [&](int d) { return set.find(char('0' + d)) != std::string_view::npos; }));
}
// Counts the digits strictly between x and y. `max` turns the -1 for equal digits into 0, so
// between(3, 7) = 3 (4, 5, 6) and between(5, 5) = 0.
int between(int x, int y) { return std::max(0, std::abs(x - y) - 1); }
// Returns the i-th smallest digit, where 0 is the minimum and 2 the maximum.
int sorted(const Positions& p, int i) {
    Positions s = p;
    std::sort(s.begin(), s.end());
    return s[i];
}
// Nearest integer, halves to even (the default floating-point rounding).
int nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

// Every code-only indicator, written out plainly, in catalogue order.
const std::vector<std::pair<std::string, Formula>>& referenceFormulas() {
    // Function-local static, built once on first use.
    static const std::vector<std::pair<std::string, Formula>> formulas{
        {"和数值", sum},
        {"跨度值", [](auto& p) { return sorted(p, 2) - sorted(p, 0); }},
        {"码距值",
         [](auto& p) {
             // The first term adds the digits below the hundreds digit to those above the ones
             // digit. For 000 that is 0 + 8 = 8, and for 900 it is 8 + 8 = 16, as in the edge
             // cases.
             return std::max({between(0, p[0]) + between(p[2], 9), between(p[0], p[1]), between(p[1], p[2])});
         }},
        {"平均值", [](auto& p) { return nearest(sum(p) / 3.0); }},
        {"余数值", [](auto& p) { return (p[0] * 100 + p[1] * 10 + p[2]) % 3; }},
        {"合值", [](auto& p) { return sum(p) % 10; }},
        {"AC值",
         [](auto& p) {
             // Counts distinct absolute differences between pairs. For 000 all three are 0, so the
             // value is 1.
             return int(std::set<int>{std::abs(p[0] - p[1]), std::abs(p[1] - p[2]), std::abs(p[0] - p[2])}.size());
         }},
        {"最小数", [](auto& p) { return sorted(p, 0); }},
        {"中间数", [](auto& p) { return sorted(p, 1); }},
        {"最大数", [](auto& p) { return sorted(p, 2); }},
        {"百位数", [](auto& p) { return p[0]; }},
        {"十位数", [](auto& p) { return p[1]; }},
        {"个位数", [](auto& p) { return p[2]; }},
        {"和奇数", [](auto& p) { return sum(p) % 2 ? sum(p) : 30; }},
        {"和偶数", [](auto& p) { return sum(p) % 2 ? 30 : sum(p); }},
        {"百加十", [](auto& p) { return p[0] + p[1]; }},
        {"百加个", [](auto& p) { return p[0] + p[2]; }},
        {"十加个", [](auto& p) { return p[1] + p[2]; }},
        {"百减十", [](auto& p) { return std::abs(p[0] - p[1]); }},
        {"百减个", [](auto& p) { return std::abs(p[0] - p[2]); }},
        {"十减个", [](auto& p) { return std::abs(p[1] - p[2]); }},
        {"奇码和", [](auto& p) { return sumOfDigitsIn(p, "13579"); }},
        {"偶码和", [](auto& p) { return sumOfDigitsIn(p, "02468"); }},
        {"大码和", [](auto& p) { return sumOfDigitsIn(p, "56789"); }},
        {"小码和", [](auto& p) { return sumOfDigitsIn(p, "01234"); }},
        {"质码和", [](auto& p) { return sumOfDigitsIn(p, "12357"); }},
        {"合码和", [](auto& p) { return sumOfDigitsIn(p, "04689"); }},
        {"间距和", [](auto& p) { return std::abs(p[1] - p[2]) + std::abs(p[0] - p[2]) + std::abs(p[0] - p[1]); }},
        {"位积和", [](auto& p) { return p[0] + 2 * p[1] + 3 * p[2]; }},
        {"反位积和", [](auto& p) { return 3 * p[0] + 2 * p[1] + p[2]; }},
        {"除3余数和", [](auto& p) { return p[0] % 3 + p[1] % 3 + p[2] % 3; }},
        {"除4余数和", [](auto& p) { return p[0] % 4 + p[1] % 4 + p[2] % 4; }},
        {"除5余数和", [](auto& p) { return p[0] % 5 + p[1] % 5 + p[2] % 5; }},
        {"除6余数和", [](auto& p) { return p[0] % 6 + p[1] % 6 + p[2] % 6; }},
        {"除7余数和", [](auto& p) { return p[0] % 7 + p[1] % 7 + p[2] % 7; }},
        {"平均位积和", [](auto& p) { return nearest((4 * p[0] + 4 * p[1] + 4 * p[2]) / 2.0); }},
        {"百十间距", [](auto& p) { return p[1] - p[0] + 9; }},
        {"十个间距", [](auto& p) { return p[2] - p[1] + 9; }},
        {"百个间距", [](auto& p) { return p[0] - p[2] + 9; }},
        {"奇数个数", [](auto& p) { return countOfDigitsIn(p, "13579"); }},
        {"偶数个数", [](auto& p) { return countOfDigitsIn(p, "02468"); }},
        {"大数个数", [](auto& p) { return countOfDigitsIn(p, "56789"); }},
        {"小数个数", [](auto& p) { return countOfDigitsIn(p, "01234"); }},
        {"0路个数", [](auto& p) { return countOfDigitsIn(p, "0369"); }},
        {"1路个数", [](auto& p) { return countOfDigitsIn(p, "147"); }},
        {"2路个数", [](auto& p) { return countOfDigitsIn(p, "258"); }},
        {"大号个数", [](auto& p) { return countOfDigitsIn(p, "789"); }},
        {"中号个数", [](auto& p) { return countOfDigitsIn(p, "3456"); }},
        {"小号个数", [](auto& p) { return countOfDigitsIn(p, "012"); }},
        {"质数个数", [](auto& p) { return countOfDigitsIn(p, "12357"); }},
        {"合数个数", [](auto& p) { return countOfDigitsIn(p, "04689"); }},
        {"积尾和", [](auto& p) { return p[0] * p[1] % 10 + p[0] * p[2] % 10 + p[1] * p[2] % 10; }},
        {"大奇个数", [](auto& p) { return countOfDigitsIn(p, "579"); }},
        {"小奇个数", [](auto& p) { return countOfDigitsIn(p, "13"); }},
        {"大偶个数", [](auto& p) { return countOfDigitsIn(p, "68"); }},
        {"小偶个数", [](auto& p) { return countOfDigitsIn(p, "024"); }},
        {"号码值", [](auto& p) { return p[0] * 100 + p[1] * 10 + p[2]; }},
        {"百十", [](auto& p) { return p[0] * 10 + p[1]; }},
        {"百个", [](auto& p) { return p[0] * 10 + p[2]; }},
        {"十个", [](auto& p) { return p[1] * 10 + p[2]; }},
    };
    // The order of this table is the catalogue order. The first entry, 和数值, and the last, 十个, are
    // checked against `indicatorNames`.
    return formulas;
}

// These three need an `IndicatorContext` and have no code-only formula.
const std::vector<std::string> kContextIndicators{"遗传值", "遗漏总值", "合值跨度"};

// Assumes a three-character code, which every entry of `allCodes` is.
Positions positionsOf(const std::string& code) { return {code[0] - '0', code[1] - '0', code[2] - '0'}; }

TEST(Indicator, CatalogueListsEveryIndicatorOnce) {
    std::vector<std::string> expected;
    for (const auto& [name, formula] : referenceFormulas()) expected.push_back(name);
    expected.insert(expected.end(), kContextIndicators.begin(), kContextIndicators.end());
    std::vector<std::string> actual;
    for (auto name : indicatorNames()) actual.emplace_back(name);
    EXPECT_THAT(actual, ::testing::UnorderedElementsAreArray(expected));
    // `IndicatorId` values run 0..kIndicatorCount-1 over the same catalogue, which the loop relies
    // on when it casts.
    ASSERT_EQ(static_cast<int>(actual.size()), kIndicatorCount);
    for (int i = 0; i < kIndicatorCount; ++i) {
        const auto id = static_cast<IndicatorId>(i);
        // Name and id must round-trip for every indicator.
        EXPECT_EQ(findIndicator(indicatorName(id)), id);
        const bool fromContext = std::find(kContextIndicators.begin(), kContextIndicators.end(),
                                           std::string(indicatorName(id))) != kContextIndicators.end();
        // Exactly the three context indicators are not code-only.
        EXPECT_EQ(isCodeOnly(id), !fromContext) << indicatorName(id);
        // The counting flag goes with names ending in 个数.
        EXPECT_EQ(isCounting(id), std::string(indicatorName(id)).ends_with("个数")) << indicatorName(id);
    }
    EXPECT_EQ(indicatorNames().front(), "和数值");
    EXPECT_EQ(indicatorNames().back(), "十个");
}

TEST(Indicator, EveryCodeOnlyIndicatorMatchesItsFormulaForAllCodes) {
    const auto& table = indicatorTable();
    for (const auto& [name, formula] : referenceFormulas()) {
        const auto id = findIndicator(name);
        ASSERT_TRUE(id) << name;
        // Checks the three lookup paths against the formula: by name, by id, and by table row and
        // code number.
        for (int n = 0; n < kCodeCount; ++n) {
            const std::string& code = codeText(n);
            const int expected = formula(positionsOf(code));
            ASSERT_EQ(IndicatorValue(name, code), expected) << name << " " << code;
            ASSERT_EQ(indicatorValue(*id, code), expected) << name << " " << code;
            ASSERT_EQ(table.value(*id, n), expected) << name << " " << code;
        }
    }
}

// Tests rounding and edge values. 平均值: 5 / 3 ≈ 1.67 gives 2, and 4 / 3 ≈ 1.33 gives 1. 平均位积和 of
// 999: 4 × 27 / 2 = 54. 百个间距 of 190: 1 - 0 + 9 = 10. 和奇数 of 123 has an even sum, so it gives 30.
TEST(Indicator, EdgeCases) {
    const struct {
        const char* name;
        const char* code;
        int value;
    } cases[] = {
        {"和数值", "000", 0},  {"码距值", "000", 8},      {"AC值", "000", 1},     {"平均值", "000", 0},
        {"码距值", "900", 16}, {"百个间距", "190", 10},   {"百个间距", "091", 8}, {"和奇数", "123", 30},
        {"和偶数", "124", 30}, {"和奇数", "124", 7},      {"和偶数", "123", 6},   {"平均值", "005", 2},
        {"平均值", "004", 1},  {"平均位积和", "999", 54},
    };
    for (const auto& c : cases) EXPECT_EQ(IndicatorValue(c.name, c.code), c.value) << c.name << " " << c.code;
}

TEST(Indicator, EmptyCodeOrUnknownNameGivesMinusOne) {
    // Even with a full context, an empty code gives -1 for every indicator.
    const IndicatorContext ctx{"250101010", "123", {}, 1};
    for (auto name : indicatorNames()) EXPECT_EQ(IndicatorValue(name, "", ctx), -1) << name;
    // Names must match exactly: a trailing space, a category or a feature name does not count.
    for (const auto* name : {"", "和值", "基本类型", "奇偶特征", "奇偶比例", "和数值 "})
        EXPECT_EQ(IndicatorValue(name, "123"), -1) << name;
    EXPECT_FALSE(findIndicator("基本类型"));
}

// Counting indicators read the whole text, not just three positions, and skip characters outside
// their set. So "1a2" has one even digit.
TEST(Indicator, CountingIndicatorsCountEveryCharacterOfAnyText) {
    EXPECT_EQ(IndicatorValue("奇数个数", "13579"), 5);
    EXPECT_EQ(IndicatorValue("奇数个数", "1"), 1);
    EXPECT_EQ(IndicatorValue("偶数个数", "1a2"), 1);
    EXPECT_EQ(IndicatorValue("0路个数", "000000"), 6);
    EXPECT_EQ(IndicatorValue("小偶个数", "ab"), 0);
}

// Other indicators need three leading digits and ignore any further characters. "1239" sums 1 + 2
// + 3 = 6, and "0071" reads 007 = 7.
TEST(Indicator, PositionalIndicatorsReadPositionsOneToThree) {
    EXPECT_EQ(IndicatorValue("和数值", "12"), -1);
    EXPECT_EQ(IndicatorValue("和数值", "1a3"), -1);
    EXPECT_EQ(IndicatorValue("和数值", "1239"), 6);
    EXPECT_EQ(IndicatorValue("号码值", "0071"), 7);
    // The context does not rescue a short code.
    EXPECT_EQ(IndicatorValue("遗传值", "12", IndicatorContext{"", "123", {}, 1}), -1);
}

// A position counts when its digit appears anywhere in the reference. Repeats count too, so 222
// against 112 gives 3, and an empty reference gives 0.
TEST(Indicator, InheritanceCountsPositionsWhoseDigitIsInTheReference) {
    const struct {
        const char* reference;
        const char* code;
        int value;
    } cases[] = {{"", "123", 0}, {"123", "321", 3}, {"123", "145", 1}, {"112", "222", 3}, {"789", "012", 0}};
    for (const auto& c : cases) {
        const IndicatorContext ctx{"", c.reference, {}, 1};
        EXPECT_EQ(IndicatorValue("遗传值", c.code, ctx), c.value) << c.reference << " " << c.code;
    }
}

// The value is the difference between the last digits of the two sums. Reference 123 has sum 6;
// code 999 has sum 27, tail 7, so |7 - 6| = 1. Reference 999 against 000 gives 7. A missing or
// malformed reference gives -1.
TEST(Indicator, SumTailSpanComparesWithTheReference) {
    const struct {
        const char* reference;
        const char* code;
        int value;
    } cases[] = {{"", "123", -1}, {"123", "999", 1}, {"123", "000", 6}, {"999", "000", 7}, {"12x", "000", -1}};
    for (const auto& c : cases) {
        const IndicatorContext ctx{"", c.reference, {}, 1};
        EXPECT_EQ(IndicatorValue("合值跨度", c.code, ctx), c.value) << c.reference << " " << c.code;
    }
}

TEST(Indicator, MissTotalReadsTheHistoryBeforeTheSelectedIssue) {
    // With no history the total is 0.
    EXPECT_EQ(IndicatorValue("遗漏总值", "123"), 0);
    const std::vector<Draw> history{
        {"1", "345", "", ""}, {"2", "888", "", ""}, {"3", "000", "", ""}, {"4", "111", "", ""}, {"5", "999", "", ""}};
    // The selected issue 5 is excluded, so the 999 drawn in it does not count.
    const IndicatorContext ctx{"5", "111", history, 1};
    // Before issue 5, newest first: 111, 000, 888, 345; 2 never appears there.
    EXPECT_EQ(IndicatorValue("遗漏总值", "123", ctx), 0 + 4 + 3);
    // None of 9's three positions is found in the four records, so each scores 4.
    EXPECT_EQ(IndicatorValue("遗漏总值", "999", ctx), 4 * 3);
}

// The offered values run from the smallest to the largest value the codes take,
// by twos when the codes take only odd or only even values; 和奇数 and 和偶数 leave
// out their 30, and 大码和 leaves out 1..4, which no code takes.
TEST(Indicator, OfferedValuesSpanTheValuesTheCodesTake) {
    // For each indicator, the test derives the expected offer from the values the formula actually
    // takes.
    for (const auto& [name, formula] : referenceFormulas()) {
        const auto offered = offeredValues(*findIndicator(name));
        // These four have no offered list, and `offeredValues` returns an empty optional for them.
        if (name == "号码值" || name == "百十" || name == "百个" || name == "十个") {
            EXPECT_FALSE(offered) << name;
            continue;
        }
        ASSERT_TRUE(offered) << name;
        std::set<int> taken;
        for (const auto& code : allCodes()) taken.insert(formula(positionsOf(code)));
        // 30 is the stand-out value that 和奇数 and 和偶数 give when the sum has the other parity, so it
        // is not a sum they offer.
        if (name == "和奇数" || name == "和偶数") taken.erase(30);
        // The step is 2 only when every value taken shares the parity of the smallest.
        const bool oneParity =
            std::all_of(taken.begin(), taken.end(), [&](int v) { return v % 2 == *taken.begin() % 2; });
        std::vector<std::string> expected;
        // For 大码和, 0 is offered alone, and the run continues from the next value taken.
        if (name == "大码和") {
            expected.push_back("0");
            taken.erase(0);
        }
        // The run covers the range between the smallest and largest value taken, including values
        // no code takes, unless the step is 2.
        for (int v = *taken.begin(); v <= *taken.rbegin(); v += oneParity ? 2 : 1)
            expected.push_back(std::to_string(v));
        EXPECT_EQ(*offered, expected) << name;
    }
}

// Decimal texts from `from` to `to`, both included.
std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n) texts.push_back(std::to_string(n));
    return texts;
}

// The context indicators have fixed ranges: 遗传值 0..3, 遗漏总值 0..99 and 合值跨度 0..9.
TEST(Indicator, OfferedValuesOfTheContextIndicators) {
    EXPECT_EQ(*offeredValues(IndicatorId::Inheritance), numbers(0, 3));
    EXPECT_EQ(*offeredValues(IndicatorId::MissTotal), numbers(0, 99));
    EXPECT_EQ(*offeredValues(IndicatorId::SumTailSpan), numbers(0, 9));
    // OddSum runs from 1 to 27.
    EXPECT_EQ(offeredValues(IndicatorId::OddSum)->front(), "1");
    EXPECT_EQ(offeredValues(IndicatorId::OddSum)->back(), "27");
    // BigDigitSum's second value is 5, right after its lone 0.
    EXPECT_EQ(offeredValues(IndicatorId::BigDigitSum)->at(1), "5");
}

TEST(Indicator, ColumnsEqualPerCodeValues) {
    std::vector<Draw> history;
    // Forty issues, "100" to "139". Every seventh issue, from i = 3, has no result, and the codes
    // are spread by i × 37 mod 1000.
    for (int i = 0; i < 40; ++i)
        history.push_back({std::to_string(100 + i), i % 7 == 3 ? "" : codeText(i * 37 % 1000), "", ""});
    // The selected issue is inside the history, so the history indicators read only the draws
    // before it.
    const IndicatorContext ctx{"130", "482", history, 1};
    for (int i = 0; i < kIndicatorCount; ++i) {
        const auto id = static_cast<IndicatorId>(i);
        // A column holds one value per code number, 0..999, computed from the same context.
        const auto column = indicatorColumn(id, ctx);
        for (int n = 0; n < kCodeCount; ++n)
            ASSERT_EQ(column[n], indicatorValue(id, codeText(n), ctx)) << indicatorName(id) << " " << n;
    }
}

}  // namespace
}  // namespace cf::number
