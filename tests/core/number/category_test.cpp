/*
 * Checks the code categories against their exact counts over all 1000 codes, against hand-picked
 * codes, and against the order in which each category lists its values. It also covers the empty
 * text returned for an unknown category name or for text that is not a code. `CodeCategory` gives
 * one code's value in a named category, and `categoryValues` with `findCategory` gives the listed
 * values. `allCodes` supplies the codes the counts are taken over.
 */
#include "core/number/category.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/number/code.h"

namespace cf::number {
namespace {

// Tallies how many of the 1000 codes fall under each text of one category. The map keys are the
// returned texts, so an unexpected text shows up as an extra key and makes the comparison fail.
std::map<std::string, int> countTexts(std::string_view category) {
    std::map<std::string, int> counts;
    for (const auto& code : allCodes()) ++counts[std::string(CodeCategory(category, code))];
    return counts;
}

// In each category, every code gets exactly one text, so every count map sums to 1000. For
// example, 90 + 90 + 90 + 10 + 720 here, and 20 + 40 + 60 + 3 × 120 + 520 below.
TEST(Category, CountsOverTheThousandCodes) {
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(countTexts("基本类型"), (Counts{{"ABB", 90}, {"ABA", 90}, {"BBA", 90}, {"AAA", 10}, {"ABC", 720}}));
    EXPECT_EQ(countTexts("连号类型"), (Counts{{"顺序三连", 20},
                                              {"乱序三连", 40},
                                              {"组三两连", 60},
                                              {"百十两连", 120},
                                              {"十个两连", 120},
                                              {"百个两连", 120},
                                              {"不连", 520}}));
    // 36 + 360 + 604 = 1000.
    EXPECT_EQ(countTexts("隔号类型"), (Counts{{"三隔", 36}, {"两隔", 360}, {"不隔", 604}}));
    // 120 + 120 + 285 + 285 + 10 + 180 = 1000.
    EXPECT_EQ(
        countTexts("升降组合"),
        (Counts{{"升组合", 120}, {"降组合", 120}, {"凸组合", 285}, {"凹组合", 285}, {"平组合", 10}, {"偏组合", 180}}));
    // The cases below place 000..249 in A, 250 in B, 749 in C and 750..999 in D, so the four
    // sections take 250 codes each.
    EXPECT_EQ(countTexts("号码区段"), (Counts{{"A区", 250}, {"B区", 250}, {"C区", 250}, {"D区", 250}}));
}

// The pairs 890/901 and 098/109 come out as 顺序三连 while 019 and 980 come out as 乱序三连. So 9 and 0
// count as neighbours, and the digit order decides between the two.
TEST(Category, Texts) {
    const struct {
        const char* category;
        const char* code;
        const char* text;
    } cases[] = {
        {"基本类型", "000", "AAA"},      {"基本类型", "122", "ABB"},      {"基本类型", "212", "ABA"},
        {"基本类型", "221", "BBA"},      {"基本类型", "123", "ABC"},      {"连号类型", "000", "不连"},
        {"连号类型", "019", "乱序三连"}, {"连号类型", "109", "顺序三连"}, {"连号类型", "890", "顺序三连"},
        {"连号类型", "098", "顺序三连"}, {"连号类型", "901", "顺序三连"}, {"连号类型", "345", "顺序三连"},
        {"连号类型", "543", "顺序三连"}, {"连号类型", "453", "乱序三连"}, {"连号类型", "980", "乱序三连"},
        {"连号类型", "122", "组三两连"}, {"连号类型", "909", "组三两连"}, {"连号类型", "131", "不连"},
        {"连号类型", "906", "百十两连"}, {"连号类型", "609", "十个两连"}, {"连号类型", "059", "百个两连"},
        {"连号类型", "125", "百十两连"}, {"隔号类型", "135", "三隔"},     {"隔号类型", "531", "三隔"},
        {"隔号类型", "130", "两隔"},     {"隔号类型", "468", "三隔"},     {"隔号类型", "190", "不隔"},
        {"升降组合", "000", "平组合"},   {"升降组合", "122", "偏组合"},   {"升降组合", "221", "偏组合"},
        {"升降组合", "123", "升组合"},   {"升降组合", "321", "降组合"},   {"升降组合", "131", "凸组合"},
        {"升降组合", "313", "凹组合"},   {"号码区段", "000", "A区"},      {"号码区段", "249", "A区"},
        {"号码区段", "250", "B区"},      {"号码区段", "749", "C区"},      {"号码区段", "750", "D区"},
        {"号码区段", "999", "D区"},
    };
    // Streaming the category and code names the failing case, since one loop checks every row.
    for (const auto& c : cases) EXPECT_EQ(CodeCategory(c.category, c.code), c.text) << c.category << " " << c.code;
}

// 和数值 is an indicator name, not a category, so it is unknown here too. Codes must be exactly three
// digits.
TEST(Category, UnknownNameOrNonCodeGivesEmptyText) {
    EXPECT_EQ(CodeCategory("和数值", "123"), "");
    EXPECT_EQ(CodeCategory("", "123"), "");
    EXPECT_EQ(CodeCategory("基本类型", ""), "");
    EXPECT_EQ(CodeCategory("基本类型", "12"), "");
    EXPECT_EQ(CodeCategory("基本类型", "1x2"), "");
}

// The listing order is the catalogue's own, not the sorted order that the count maps in the first
// test use.
TEST(Category, ValuesInListingOrder) {
    const auto values = [](const char* name) {
        // Dereferences the found category directly, so each name used below must be in the
        // catalogue.
        const auto span = categoryValues(*findCategory(name));
        return std::vector<std::string>(span.begin(), span.end());
    };
    using ::testing::ElementsAre;
    EXPECT_THAT(values("基本类型"), ElementsAre("ABB", "ABA", "BBA", "AAA", "ABC"));
    EXPECT_THAT(values("连号类型"),
                ElementsAre("顺序三连", "乱序三连", "组三两连", "百十两连", "十个两连", "百个两连", "不连"));
    EXPECT_THAT(values("隔号类型"), ElementsAre("不隔", "三隔", "两隔"));
    EXPECT_THAT(values("升降组合"), ElementsAre("升组合", "降组合", "凹组合", "凸组合", "平组合", "偏组合"));
    EXPECT_THAT(values("号码区段"), ElementsAre("A区", "B区", "C区", "D区"));
    // `categoryNames` gives the categories themselves in catalogue order.
    EXPECT_THAT(categoryNames(), ElementsAre("基本类型", "连号类型", "隔号类型", "升降组合", "号码区段"));
}

}  // namespace
}  // namespace cf::number
