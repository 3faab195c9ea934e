/*
 * Tests the per-digit features, which turn a code into one symbol per position. The code-only
 * features are compared with the reference definitions below for all 1000 codes. The history
 * features must give empty text when asked without a history. The tests check each feature's value
 * list for its size and order, with and without "index:" numbering. `featureIndexOfText` and
 * `featureIndexOfCode` must return positions in that list, so text, index and code stay consistent
 * with one another.
 */
#include "core/number/feature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/number/code.h"

namespace cf::number {
namespace {

using PerDigit = std::function<std::string(int digit, int average)>;

// One symbol per digit, written out plainly; `average` is the code's 平均值.
const std::vector<std::pair<std::string, PerDigit>>& referenceFeatures() {
    // The 012 feature writes the digit's remainder mod 3. 上下平 compares each digit with the rounded
    // average of the three digits.
    static const std::vector<std::pair<std::string, PerDigit>> features{
        {"奇偶特征", [](int d, int) { return d % 2 ? "奇" : "偶"; }},
        {"大小特征", [](int d, int) { return d >= 5 ? "大" : "小"; }},
        {"质合特征", [](int d, int) { return d == 1 || d == 2 || d == 3 || d == 5 || d == 7 ? "质" : "合"; }},
        {"012路特征", [](int d, int) { return std::to_string(d % 3); }},
        {"大中小特征", [](int d, int) { return d >= 7   ? "大"
                                               : d >= 3 ? "中"
                                                        : "小"; }},
        {"上下平特征", [](int d, int average) { return d > average   ? "上"
                                                       : d < average ? "下"
                                                                     : "平"; }},
    };
    // The table is a function-local static, built once and shared by the tests that read it.
    return features;
}

TEST(Feature, CodeOnlyFeaturesForAllCodes) {
    for (const auto& [name, perDigit] : referenceFeatures()) {
        EXPECT_TRUE(isCodeOnlyFeature(name));
        for (const auto& code : allCodes()) {
            // Subtracting 3 × '0' turns the three characters into digit values.
            const int sum = code[0] + code[1] + code[2] - 3 * '0';
            // This rounds to the nearest integer. A sum of 5 gives 6 / 3 = 2 (5 / 3 ≈ 1.67), and a
            // sum of 4 gives 5 / 3 = 1 (4 / 3 ≈ 1.33).
            const int average = (sum + 1) / 3;  // sum / 3 never ends in a half
            std::string expected;
            for (char c : code) expected += perDigit(c - '0', average);
            // The issue argument is empty because code-only features do not read it.
            ASSERT_EQ(CodeFeature("", name, code), expected) << name << " " << code;
        }
    }
}

TEST(Feature, Examples) {
    EXPECT_EQ(CodeFeature("", "上下平特征", "000"), "平平平");
    // For 159 the sum is 15 and the average is 5, so 1 is below (下), 5 is equal (平) and 9 is above
    // (上).
    EXPECT_EQ(CodeFeature("", "上下平特征", "159"), "下平上");
    // Only the first three characters are used, so the 4 in "1234" is ignored.
    EXPECT_EQ(CodeFeature("", "奇偶特征", "1234"), "奇偶奇");
    EXPECT_EQ(CodeFeature("", "012路特征", "258"), "222");
}

// An unknown name, text that is not a code, or a history feature asked without a history and
// context all give "".
TEST(Feature, UnknownNameNonCodeAndHistoryFeaturesGiveEmptyText) {
    EXPECT_EQ(CodeFeature("", "奇偶", "123"), "");
    EXPECT_EQ(CodeFeature("", "奇偶特征", "12"), "");
    EXPECT_EQ(CodeFeature("", "奇偶特征", "x23"), "");
    for (const auto* name : {"升平降特征", "冷温热特征", "邻孤传特征", "复隔中特征"}) {
        EXPECT_TRUE(isFeature(name));
        EXPECT_FALSE(isCodeOnlyFeature(name));
        EXPECT_EQ(CodeFeature("250101001", name, "123"), "") << name;
    }
}

// With two symbols there are 2³ = 8 values and with three there are 3³ = 27. The first symbol
// comes first, and the last position varies fastest.
TEST(Feature, ValueListsCountInTheSymbolOrder) {
    const struct {
        const char* name;
        std::size_t size;
        const char* first;
        const char* second;
        const char* last;
    } cases[] = {
        {"奇偶特征", 8, "奇奇奇", "奇奇偶", "偶偶偶"},    {"大小特征", 8, "大大大", "大大小", "小小小"},
        {"质合特征", 8, "质质质", "质质合", "合合合"},    {"012路特征", 27, "000", "001", "222"},
        {"大中小特征", 27, "大大大", "大大中", "小小小"}, {"升平降特征", 27, "升升升", "升升平", "降降降"},
        {"上下平特征", 27, "上上上", "上上下", "平平平"}, {"冷温热特征", 27, "冷冷冷", "冷冷温", "热热热"},
        {"邻孤传特征", 27, "邻邻邻", "邻邻孤", "传传传"}, {"复隔中特征", 27, "复复复", "复复隔", "中中中"},
    };
    for (const auto& c : cases) {
        const auto values = FeatureValueList(c.name);
        ASSERT_EQ(values.size(), c.size) << c.name;
        EXPECT_EQ(values[0], c.first);
        EXPECT_EQ(values[1], c.second);
        EXPECT_EQ(values.back(), c.last);
    }
    std::vector<std::string> names;
    for (const auto& c : cases) names.emplace_back(c.name);
    // The catalogue holds exactly these ten features, in any order.
    EXPECT_THAT(featureNames(), ::testing::UnorderedElementsAreArray(names));
}

// The list is built like counting in base 3 over the symbols, with the last position varying
// fastest.
TEST(Feature, ValueListOrderOfThreeSymbols) {
    EXPECT_THAT(FeatureValueList("012路特征"),
                ::testing::ElementsAre("000", "001", "002", "010", "011", "012", "020", "021", "022", "100", "101",
                                       "102", "110", "111", "112", "120", "121", "122", "200", "201", "202", "210",
                                       "211", "212", "220", "221", "222"));
}

// With numbering, each value is prefixed with its zero-based position and a colon.
TEST(Feature, NumberedValueList) {
    const auto values = FeatureValueList("奇偶特征", true);
    EXPECT_THAT(values, ::testing::ElementsAre("0:奇奇奇", "1:奇奇偶", "2:奇偶奇", "3:奇偶偶", "4:偶奇奇", "5:偶奇偶",
                                               "6:偶偶奇", "7:偶偶偶"));
    EXPECT_EQ(FeatureValueList("冷温热特征", true).back(), "26:热热热");
    // A name that is not a feature gives an empty list, not an error.
    EXPECT_TRUE(FeatureValueList("和数值").empty());
}

// A code-only feature never produces a text that is missing from its value list.
TEST(Feature, EveryCodeOnlyFeatureTextIsInItsValueList) {
    for (const auto& [name, perDigit] : referenceFeatures()) {
        const auto values = FeatureValueList(name);
        for (const auto& code : allCodes())
            ASSERT_THAT(values, ::testing::Contains(CodeFeature("", name, code))) << name << " " << code;
    }
}

// Text and code lookups both return positions in `FeatureValueList`, so an index can be turned
// back into text.
TEST(Feature, IndicesArePositionsInTheValueList) {
    for (auto name : featureNames()) {
        const auto id = findFeature(name);
        ASSERT_TRUE(id) << name;
        const auto values = FeatureValueList(name);
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(featureIndexOfText(*id, values[i]), int(i)) << name;
        for (int n = 0; n < kCodeCount; ++n) {
            const int index = featureIndexOfCode(*id, n);
            // History features cannot be found from the code alone, so every code gives -1 for
            // them.
            if (!isCodeOnlyFeature(name)) {
                ASSERT_EQ(index, -1) << name;
                continue;
            }
            ASSERT_GE(index, 0);
            ASSERT_EQ(values[static_cast<std::size_t>(index)], CodeFeature("", name, codeText(n))) << name << n;
        }
    }
    // Only a bare value matches. Wrong length, a wrong symbol set, a foreign character or the
    // numbered "0:" form all give -1.
    for (const auto* text : {"", "奇偶", "奇偶奇奇", "大小大", "奇偶x", "0:奇奇奇"})
        EXPECT_EQ(featureIndexOfText(FeatureId::OddEven, text), -1) << text;
    // In base 3 with the last position fastest, "012" is 0 × 9 + 1 × 3 + 2 = 5.
    EXPECT_EQ(featureIndexOfText(FeatureId::Route, "012"), 5);
}

}  // namespace
}  // namespace cf::number
