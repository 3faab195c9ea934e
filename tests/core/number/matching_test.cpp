/*
 * Checks the text-matching helpers for three-character codes: list splitting and membership,
 * positional and grouped pattern counts with '*', digit-set tests, two-digit items chosen by a
 * mode, box pairs, digit counts, indicator parity and size, extreme positions, masked sums and
 * differences, two-digit forms and shapes. Most tests run a table of cases through one or two
 * functions. Several run every code from allCodes against a plain loop or against IndicatorValue,
 * so a change must hold for all codes, not just the listed ones.
 */
#include "core/number/matching.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/number/code.h"
#include "core/number/indicator.h"

namespace cf::number {
namespace {

// splitList keeps empty items, so "" yields one empty item. inList compares whole items: "1" is
// not in "12,3", while "" is in "1,,2" through its empty item.
TEST(Matching, ListsSplitAtCommas) {
    EXPECT_THAT(splitList("12,3,,45"), ::testing::ElementsAre("12", "3", "", "45"));
    EXPECT_THAT(splitList(""), ::testing::ElementsAre(""));
    const struct {
        const char* value;
        const char* list;
        bool in;
    } cases[] = {{"3", "1,2,3", true}, {"1", "12,3", false}, {"12", "12,3", true}, {"2", "12", false},
                 {"-1", "0,-1", true}, {"", "1,,2", true},   {"", "1,2", false}};
    for (const auto& c : cases) EXPECT_EQ(inList(c.value, c.list), c.in) << c.value << " in " << c.list;
}

// A place counts when the pattern's character equals the code's or is '*'. For example, "1*4" on
// "123" scores the 1 and the '*' for 2. The wildcard match needs every pattern place to match: a
// pattern shorter than the code still can ("12"), but one longer cannot.
TEST(Matching, PatternCounts) {
    const struct {
        const char* code;
        const char* pattern;
        int positional;
        bool wildcard;
    } cases[] = {{"123", "123", 3, true},  {"123", "1*3", 3, true}, {"123", "***", 3, true}, {"123", "321", 1, false},
                 {"123", "1*4", 2, false}, {"123", "12", 2, true},  {"123", "456", 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(positionalPatternCount(c.code, c.pattern), c.positional) << c.code << " " << c.pattern;
        EXPECT_EQ(matchesPositionalWildcard(c.code, c.pattern), c.wildcard) << c.code << " " << c.pattern;
    }
    EXPECT_FALSE(matchesPositionalWildcard("12", "123"));
}

// Each group adds how many of its characters equal the code digit at that place, with '*' counting
// once. So "11,2,3" gives 2+1+1 = 4, and "5,55,555" on "555" gives 1+2+3 = 6. Empty or missing
// groups add nothing.
TEST(Matching, GroupedPatternCount) {
    const struct {
        const char* code;
        const char* pattern;
        int count;
    } cases[] = {{"123", "1,2,3", 3},   {"123", "01,29,34", 3}, {"123", "11,2,3", 4}, {"123", "*,*,*", 3},
                 {"123", "456,7,8", 0}, {"123", "1*,,", 2},     {"123", "1", 1},      {"555", "5,55,555", 6}};
    for (const auto& c : cases) EXPECT_EQ(groupedPatternCount(c.code, c.pattern), c.count) << c.pattern;
}

TEST(Matching, DigitPresence) {
    EXPECT_TRUE(sharesAnyDigit("123", "345"));
    EXPECT_FALSE(sharesAnyDigit("123", "456"));
    EXPECT_FALSE(sharesAnyDigit("", "456"));
    // Repeated digits in the required set need only one copy in the code, a '*' there does not
    // fail, and an empty set always passes.
    EXPECT_TRUE(containsAllDigits("123", "31"));
    EXPECT_TRUE(containsAllDigits("123", "1*"));
    EXPECT_TRUE(containsAllDigits("123", "11"));
    EXPECT_FALSE(containsAllDigits("123", "14"));
    EXPECT_TRUE(containsAllDigits("123", ""));
}

// Mode "0" looks at places 1-2, "1" at 2-3, "2" at 1 and 3, and "S" at either adjacent pair. "B"
// and the empty mode look at any two places in any order. A repeated digit such as "22" needs two
// such digits, '*' matches any digit, and a list such as "45,23" matches when one item does.
TEST(Matching, TwoDigitItemsByMode) {
    const struct {
        const char* code;
        const char* items;
        const char* mode;
        bool matches;
    } cases[] = {
        {"123", "12", "0", true},  {"123", "23", "0", false},   {"123", "23", "1", true},  {"123", "12", "1", false},
        {"123", "13", "2", true},  {"123", "12", "2", false},   {"123", "12", "S", true},  {"123", "23", "S", true},
        {"123", "13", "S", false}, {"123", "45,23", "1", true}, {"123", "31", "B", true},  {"123", "31", "", true},
        {"123", "13", "S", false}, {"122", "22", "B", true},    {"123", "22", "B", false}, {"123", "*9", "B", false},
        {"123", "**", "B", true},  {"123", "9*", "B", false},   {"123", "2*", "B", true},  {"12", "12", "0", false},
        {"123", "", "0", false},   {"123", "123", "B", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesTwoDigitItems(c.code, c.items, c.mode), c.matches)
            << c.code << " " << c.items << " mode " << c.mode;
}

// The box test against a plain search over ordered position pairs.
TEST(Matching, BoxPairForEveryCodeAndPair) {
    for (const auto& code : allCodes())
        for (int pair = 0; pair < 100; ++pair) {
            // The item is the last two characters of codeText(pair), and the loop accepts it when
            // two different places of the code hold its digits in that order.
            const std::string item = codeText(pair).substr(1);
            bool expected = false;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) expected |= i != j && code[i] == item[0] && code[j] == item[1];
            ASSERT_EQ(matchesBoxPair(code, item), expected) << code << " " << item;
        }
}

TEST(Matching, DigitCountsInASet) {
    // countDigitsIn counts each code character found in the set, repeats included, so "112" gives
    // 3. countDistinctDigitsIn counts each digit once.
    EXPECT_EQ(countDigitsIn("112", "12"), 3);
    EXPECT_EQ(countDistinctDigitsIn("112", "12"), 2);
    EXPECT_EQ(countDigitsIn("112", "3"), 0);
    EXPECT_EQ(countDistinctDigitsIn("999", "9"), 1);
    EXPECT_EQ(countDigitsIn("", "9"), 0);
}

TEST(Matching, IndicatorParityAndSize) {
    const struct {
        const char* name;
        const char* code;
        int parity;
        int size;
    } cases[] = {{"和数值", "123", 0, 1},    {"和数值", "111", 1, 0},     {"跨度值", "159", 0, 1},
                 {"最大数", "014", 0, 0},    {"基本类型", "123", -1, -1}, {"和数值", "", -1, -1},
                 {"合值跨度", "123", -1, -1}};
    // In the cases, "123" sums to 6, giving even (0) and size 1, while "111" sums to 3, giving odd
    // and size 0. A name with no numeric value, or an empty code, gives -1 for both.
    for (const auto& c : cases) {
        EXPECT_EQ(indicatorParity(c.name, c.code), c.parity) << c.name << " " << c.code;
        EXPECT_EQ(indicatorSize(c.name, c.code), c.size) << c.name << " " << c.code;
    }
    // 合值跨度 needs the context: without it the case above gives -1, and with "555" in the context it
    // gives 1.
    const IndicatorContext ctx{"", "555", {}, 1};
    EXPECT_EQ(indicatorParity("合值跨度", "123", ctx), 1);  // |6 - 5|
}

TEST(Matching, ExtremePositions) {
    const struct {
        const char* code;
        int largest;
        int middle;
        int smallest;
    } cases[] = {{"122", 2, 3, 1}, {"212", 1, 3, 2}, {"221", 1, 2, 3}, {"112", 3, 2, 1},
                 {"121", 2, 3, 1}, {"211", 1, 3, 2}, {"555", 1, 2, 3}, {"000", 1, 2, 3},
                 {"379", 3, 2, 1}, {"931", 1, 2, 3}, {"193", 2, 3, 1}};
    // Ties go to the first tied place for both the largest and the smallest, and the middle takes
    // the place left over. In "112" the largest is place 3, the smallest place 1 and the middle
    // place 2. A short code, or a name of another kind, gives -1.
    for (const auto& c : cases) {
        EXPECT_EQ(extremePosition("最大数", c.code), c.largest) << c.code;
        EXPECT_EQ(extremePosition("中间数", c.code), c.middle) << c.code;
        EXPECT_EQ(extremePosition("最小数", c.code), c.smallest) << c.code;
    }
    EXPECT_EQ(extremePosition("和数值", "123"), -1);
    EXPECT_EQ(extremePosition("最大数", "12"), -1);
}

TEST(Matching, ExtremePositionsOfEveryCodeAreAPermutation) {
    for (const auto& code : allCodes()) {
        const int positions[] = {extremePosition("最大数", code), extremePosition("中间数", code),
                                 extremePosition("最小数", code)};
        EXPECT_THAT(positions, ::testing::UnorderedElementsAre(1, 2, 3)) << code;
        // Positions are 1-based, so one is taken off before indexing the code.
        EXPECT_EQ(code[positions[0] - 1] - '0', IndicatorValue("最大数", code));
        EXPECT_EQ(code[positions[1] - 1] - '0', IndicatorValue("中间数", code));
        EXPECT_EQ(code[positions[2] - 1] - '0', IndicatorValue("最小数", code));
    }
}

TEST(Matching, MaskSum) {
    const struct {
        const char* code;
        const char* mask;
        int sum;
    } cases[] = {{"789", "YYY", 4}, {"789", "YnY", 6}, {"789", "nYY", 7}, {"789", "nnY", 9}, {"789", "Ynn", 7},
                 {"789", "nnn", 0}, {"789", "nYx", 7}, {"789", "YY", 5},  {"12", "YYY", 0}};
    // Y takes a place, any other letter skips it, and the sum keeps only its last digit: "789"
    // with "YnY" gives 16, so 6. A short mask covers only its own places ("YY" gives 15, so 5),
    // and a short code gives 0.
    for (const auto& c : cases) EXPECT_EQ(maskSum(c.code, c.mask), c.sum) << c.code << " " << c.mask;
    // With all places taken, the masked sum equals the 合值 indicator for every code.
    for (const auto& code : allCodes()) ASSERT_EQ(maskSum(code, "YYY"), IndicatorValue("合值", code)) << code;
}

TEST(Matching, MaskDifference) {
    const struct {
        const char* code;
        const char* mask;
        int difference;
    } cases[] = {{"931", "LR/YYY", 5},  {"931", "RL/YYY", -11}, {"931", "LR/YnY", 8},  {"931", "RL/YnY", -8},
                 {"931", "LR/nYY", 2},  {"931", "RL/YYn", -6},  {"931", "RL/nYY", -2}, {"931", "LR/nnn", 0},
                 {"135", "LR/YYn", -2}, {"135", "YYn", -2}};
    // The part before '/' sets the order. "LR" subtracts the later places from the first one
    // taken, and "RL" runs from the last place back. For example, "931" with "LR/YYY" is 9-3-1 =
    // 5, and with "RL/YYY" is 1-3-9 = -11. With no prefix the order is as for "LR".
    for (const auto& c : cases) EXPECT_EQ(maskDifference(c.code, c.mask), c.difference) << c.code << " " << c.mask;
    // The difference is compared with the list items as text, so -11 matches "3,-11" but not "11".
    EXPECT_TRUE(maskDifferenceInList("931", "RL/YYY", "3,-11"));
    EXPECT_FALSE(maskDifferenceInList("931", "RL/YYY", "11"));
}

TEST(Matching, TwoDigitTransforms) {
    const struct {
        const char* code;
        const char* mode;
        const char* two;
        const char* one;
    } cases[] = {{"379", "H", "06", "6"}, {"379", "C", "42", "2"}, {"379", "", "42", "2"},
                 {"555", "H", "00", "0"}, {"191", "C", "88", "0"}, {"12", "H", "", ""}};
    // "H" adds adjacent digits and keeps the last digit, while "C" and the empty mode take their
    // absolute difference: "379" gives 06 under H and 42 under C. The one-digit form applies the
    // same rule to those two digits, so "88" gives 0 under C. A short code gives empty texts.
    for (const auto& c : cases) {
        EXPECT_EQ(twoDigitForm(c.code, c.mode), c.two) << c.code << " " << c.mode;
        EXPECT_EQ(oneDigitForm(c.code, c.mode), c.one) << c.code << " " << c.mode;
    }
}

TEST(Matching, ShapeByIndex) {
    const struct {
        const char* code;
        bool leopard;
        bool group3;
        bool group6;
    } cases[] = {{"777", true, false, false}, {"778", false, true, false}, {"789", false, false, true}};
    // Index 0 accepts "777", 1 accepts "778" and 2 accepts "789". Indexes 3 and -1 give false for
    // every case.
    for (const auto& c : cases) {
        EXPECT_EQ(hasShape(c.code, 0), c.leopard);
        EXPECT_EQ(hasShape(c.code, 1), c.group3);
        EXPECT_EQ(hasShape(c.code, 2), c.group6);
        EXPECT_FALSE(hasShape(c.code, 3));
        EXPECT_FALSE(hasShape(c.code, -1));
    }
}

}  // namespace
}  // namespace cf::number
