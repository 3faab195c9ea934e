/*
 * Checks IndicatorValueList, which gives the values an indicator name can take. Indicators that
 * offer their own values pass them through unchanged. Number and pair names give fixed ranges, and
 * named two- and three-digit items and digit sets are built by enumeration. Some names are looked
 * up in a CodeCountSource, which is mocked here to check that the name is passed on and its answer
 * returned.
 */
#include "core/number/value_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/number/code.h"
#include "core/number/feature.h"
#include "core/number/indicator.h"

namespace cf::number {
namespace {

using ::testing::ElementsAre;
using ::testing::Return;

class MockCodeCountSource : public CodeCountSource {
public:
    MOCK_METHOD(std::vector<std::string>, values, (std::string_view item), (const, override));
    MOCK_METHOD(std::optional<int>, count, (std::string_view item, std::string_view value), (const, override));
};

// Gives decimal texts for from to to, both ends included.
std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n) texts.push_back(std::to_string(n));
    return texts;
}

TEST(IndicatorValueList, IndicatorsOfferTheirValues) {
    // For every indicator that offers values, the list must be exactly those values.
    for (auto name : indicatorNames()) {
        const auto offered = offeredValues(*findIndicator(name));
        if (offered) {
            EXPECT_EQ(IndicatorValueList(name), *offered) << name;
        }
    }
    EXPECT_EQ(IndicatorValueList("和数值"), numbers(0, 27));
    EXPECT_THAT(IndicatorValueList("偶码和"),
                ElementsAre("0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"));
    const auto bigSum = IndicatorValueList("大码和");
    // 大码和 has 24 values, starting 0, 5, 6.
    EXPECT_EQ(bigSum.size(), 24u);
    EXPECT_THAT(std::vector(bigSum.begin(), bigSum.begin() + 3), ElementsAre("0", "5", "6"));
}

TEST(IndicatorValueList, NumberAndPairIndicatorsComeFromTheCountTable) {
    // Without a source, these names give full ranges.
    EXPECT_EQ(IndicatorValueList("号码值"), numbers(0, 999));
    EXPECT_EQ(IndicatorValueList("百十"), numbers(0, 99));
    EXPECT_EQ(IndicatorValueList("十个"), numbers(0, 99));

    MockCodeCountSource source;
    // With a source, 百个 takes exactly the values the source returns, and the source is asked once.
    EXPECT_CALL(source, values(std::string_view("百个"))).WillOnce(Return(std::vector<std::string>{"7", "8"}));
    EXPECT_THAT(IndicatorValueList("百个", source), ElementsAre("7", "8"));
}

TEST(IndicatorValueList, MissTotalsAndCategories) {
    EXPECT_EQ(IndicatorValueList("同位遗漏总值"), numbers(0, 200));
    EXPECT_EQ(IndicatorValueList("数字遗漏总值"), numbers(0, 100));
    // Category names come in a fixed order.
    EXPECT_THAT(IndicatorValueList("基本类型"), ElementsAre("ABB", "ABA", "BBA", "AAA", "ABC"));
    EXPECT_THAT(IndicatorValueList("隔号类型"), ElementsAre("不隔", "三隔", "两隔"));
    EXPECT_THAT(IndicatorValueList("升降组合"),
                ElementsAre("升组合", "降组合", "凹组合", "凸组合", "平组合", "偏组合"));
    EXPECT_EQ(IndicatorValueList("连号类型").size(), 7u);
    EXPECT_EQ(IndicatorValueList("号码区段").size(), 4u);
}

TEST(IndicatorValueList, ItemsNamedByWhatTheyContain) {
    EXPECT_EQ(IndicatorValueList("同位重复个数"), numbers(0, 3));
    EXPECT_EQ(IndicatorValueList("百位单码"), numbers(0, 9));
    EXPECT_EQ(IndicatorValueList("组选单码"), numbers(0, 9));
    EXPECT_EQ(IndicatorValueList("奇偶特征"), FeatureValueList("奇偶特征"));
    EXPECT_EQ(IndicatorValueList("复隔中特征"), FeatureValueList("复隔中特征"));
}

TEST(IndicatorValueList, TwoAndThreeDigitItems) {
    // Every two-digit text from 00 to 99 appears in order, so index 37 is "37".
    const auto straightPairs = IndicatorValueList("单选二码");
    ASSERT_EQ(straightPairs.size(), 100u);
    EXPECT_EQ(straightPairs.front(), "00");
    EXPECT_EQ(straightPairs[37], "37");
    EXPECT_EQ(straightPairs.back(), "99");

    const auto boxPairs = IndicatorValueList("组选二码");
    // Box pairs are the 45 pairs of different digits, smaller digit first, in ascending order. 01
    // to 09 take indexes 0 to 8, so "12" is index 9.
    ASSERT_EQ(boxPairs.size(), 45u);
    EXPECT_THAT(std::vector(boxPairs.begin(), boxPairs.begin() + 3), ElementsAre("01", "02", "03"));
    EXPECT_EQ(boxPairs[9], "12");
    EXPECT_EQ(boxPairs.back(), "89");

    EXPECT_EQ(IndicatorValueList("单选三码"), allCodes());
    const auto boxCodes = IndicatorValueList("组选三码");
    // Box codes are the 220 digit triples that never fall, in sorted order. 000 to 009 take
    // indexes 0 to 9, so "011" comes next.
    ASSERT_EQ(boxCodes.size(), 220u);
    EXPECT_THAT(std::vector(boxCodes.begin(), boxCodes.begin() + 3), ElementsAre("000", "001", "002"));
    EXPECT_EQ(boxCodes[10], "011");
    EXPECT_EQ(boxCodes.back(), "999");
    EXPECT_TRUE(std::is_sorted(boxCodes.begin(), boxCodes.end()));
}

// Each set is written ascending and the sets are sorted, so the sizes are 10 choose k: 210, 252,
// 210 and 120. The first set is the k smallest digits, and the second changes only its last digit.
TEST(IndicatorValueList, DigitSetsAreTheKSubsetsOfTheDigits) {
    const struct {
        int k;
        std::size_t size;
        const char* second;
        const char* last;
    } sizes[] = {{4, 210, "0124", "6789"},
                 {5, 252, "01235", "56789"},
                 {6, 210, "012346", "456789"},
                 {7, 120, "0123457", "3456789"}};
    for (const auto& s : sizes) {
        // All three prefixes must give the same lists.
        for (const auto* prefix : {"组选", "组六", "组三"}) {
            const std::string name = std::string(prefix) + std::to_string(s.k) + "码";
            const auto values = IndicatorValueList(name);
            ASSERT_EQ(values.size(), s.size) << name;
            EXPECT_EQ(values[0], std::string("0123456").substr(0, s.k)) << name;
            EXPECT_EQ(values[1], s.second) << name;
            EXPECT_EQ(values.back(), s.last) << name;
            EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << name;
        }
    }
    // Sets of 8 digits give nothing.
    EXPECT_TRUE(IndicatorValueList("组选8码").empty());
}

TEST(IndicatorValueList, OtherNamesAskTheCountTable) {
    // A ratio name lists every split of three digits.
    EXPECT_THAT(IndicatorValueList("奇偶比例"), ElementsAre("0：3", "1：2", "2：1", "3：0"));
    // Unknown names give an empty list.
    EXPECT_TRUE(IndicatorValueList("没有这一项").empty());

    MockCodeCountSource source;
    EXPECT_CALL(source, values(std::string_view("自定义"))).WillOnce(Return(std::vector<std::string>{"x"}));
    EXPECT_THAT(IndicatorValueList("自定义", source), ElementsAre("x"));
}

}  // namespace
}  // namespace cf::number
