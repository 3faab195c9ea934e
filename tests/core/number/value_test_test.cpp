/*
 * Tests how an item's value text is matched against a three-digit code, and how many codes have a
 * given value. expectCases sends every row through CodeHasValue and through a ValueTest built from
 * the item and value, so the two paths must agree. CountingCodeCountSource is checked as a table
 * built by testing every code. CodeCountOfValue is checked to answer some items by formula without
 * touching its table, to ask the table for the others, and to read a missing count as zero.
 */
#include "core/number/value_test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/number/code.h"
#include "core/number/feature.h"
#include "core/number/value_list.h"

namespace cf::number {
namespace {

using ::testing::Return;

// One expectation: the item name, the code, the value text, and whether the code should have that
// value.
struct HasValueCase {
    const char* item;
    const char* code;
    const char* value;
    bool has;
};

// Each case is checked twice, once by the free function and once by a ValueTest made from item and
// value and then applied to the code, so both must give the same answer under the same context.
void expectCases(std::initializer_list<HasValueCase> cases, const IndicatorContext& ctx = emptyContext()) {
    for (const auto& c : cases) {
        EXPECT_EQ(CodeHasValue(c.item, c.code, c.value, ctx), c.has) << c.item << " " << c.code << " " << c.value;
        EXPECT_EQ(ValueTest(c.item, c.value, ctx)(c.code), c.has) << c.item << " " << c.code << " " << c.value;
    }
}

// Position items match one digit of the code, so a two-character value never matches. 组选单码 matches
// a digit in any position, and the empty value matches none of them.
TEST(CodeHasValue, SingleDigits) {
    expectCases({
        {"百位单码", "123", "1", true},
        {"百位单码", "123", "2", false},
        {"十位单码", "123", "2", true},
        {"个位单码", "123", "3", true},
        {"个位单码", "123", "1", false},
        {"百位单码", "123", "12", false},
        {"组选单码", "123", "3", true},
        {"组选单码", "123", "4", false},
        {"组选单码", "123", "", false},
    });
}

// 单选二码 matches only adjacent digits in order: in 123 that is 12 and 23, not 13 or 21. A comma
// separates alternatives, and the value matches if any part does. 组选二码 ignores order and
// adjacency, but 11 needs two 1s in the code. A star stands for any digit, so *3 matches 123,
// while 4* fails because 4 is not in the code.
TEST(CodeHasValue, TwoDigitItems) {
    expectCases({
        {"单选二码", "123", "12", true},
        {"单选二码", "123", "23", true},
        {"单选二码", "123", "13", false},
        {"单选二码", "123", "21", false},
        {"单选二码", "123", "45,23", true},
        {"组选二码", "123", "21", true},
        {"组选二码", "123", "13", true},
        {"组选二码", "123", "11", false},
        {"组选二码", "112", "11", true},
        {"组选二码", "123", "*3", true},
        {"组选二码", "123", "4*", false},
        {"组选二码", "123", "45,31", true},
    });
}

// 组选三码 reads the value as an ascending digit set: 123 matches code 321, but 321 matches not even
// code 321. The k-digit set items (组选4码 and so on) need every digit of the code to be in the set:
// 115 fits 0125, and 129 fails on the 9. 组六 also needs three distinct digits, and 组三 exactly one
// pair, so 111 fails.
TEST(CodeHasValue, ThreeDigitItemsAndDigitSets) {
    expectCases({
        {"单选三码", "123", "123", true},
        {"单选三码", "123", "321", false},
        {"组选三码", "321", "123", true},
        {"组选三码", "321", "321", false},
        {"组选4码", "123", "1234", true},
        {"组选4码", "115", "0125", true},
        {"组选4码", "555", "5678", true},
        {"组选4码", "129", "1234", false},
        {"组六4码", "123", "1234", true},
        {"组六4码", "112", "1234", false},
        {"组三4码", "112", "1234", true},
        {"组三4码", "123", "1234", false},
        {"组三4码", "111", "1234", false},
        {"组选7码", "906", "0345679", true},
    });
}

// Texts are compared as written. 和数值 of 123 is 6 but not 06, and 号码值 of 007 is 7. The ratio uses a
// full-width colon, and 123 holds two odd digits and one even, so 2：1. An item this code does not
// know gives no value, so only the empty text matches it.
TEST(CodeHasValue, RatiosIndicatorsCategoriesAndFeatures) {
    expectCases({
        {"奇偶比例", "123", "2：1", true},
        {"奇偶比例", "123", "1：2", false},
        {"和数值", "123", "6", true},
        {"和数值", "123", "06", false},
        {"和数值", "123", "7", false},
        {"号码值", "007", "7", true},
        {"合值跨度", "123", "", true},  // no reference: no value, so only the empty text matches
        {"合值跨度", "123", "-1", false},
        {"基本类型", "122", "ABB", true},
        {"基本类型", "122", "ABA", false},
        {"连号类型", "019", "乱序三连", true},
        {"奇偶特征", "123", "奇偶奇", true},
        {"奇偶特征", "123", "奇奇奇", false},
        {"没有这一项", "123", "", true},
        {"没有这一项", "123", "1", false},
    });
    // With a reference code 123 in the second field of the context, 遗传值 and 合值跨度 now have values,
    // where the empty context above gave 合值跨度 none.
    expectCases({{"遗传值", "145", "1", true}, {"合值跨度", "999", "1", true}}, IndicatorContext{"", "123", {}, 1});
}

// For every code-only feature, every listed value and every code, matching must equal comparing
// the text that CodeFeature gives for that code.
TEST(CodeHasValue, CodeOnlyFeaturesAgreeWithTheFeatureText) {
    for (auto name : featureNames()) {
        if (!isCodeOnlyFeature(name)) continue;
        for (const auto& value : FeatureValueList(name))
            for (const auto& code : allCodes())
                ASSERT_EQ(CodeHasValue(name, code, value), CodeFeature("", name, code) == value) << name << code;
        // A full three-digit code always has a feature, so the empty text never matches it.
        EXPECT_FALSE(CodeHasValue(name, "123", ""));
        EXPECT_TRUE(CodeHasValue(name, "12", ""));  // no feature: only the empty text matches
    }
    // 冷温热特征 is not code-only: with the default empty context there is no feature, so only the
    // empty text matches.
    EXPECT_FALSE(CodeHasValue("冷温热特征", "123", "冷冷冷"));
    EXPECT_TRUE(CodeHasValue("冷温热特征", "123", ""));
}

// An empty code has no value of any item, not even the empty text of an unknown item, unlike 没有这一项
// on 123 above.
TEST(CodeHasValue, EmptyCodeHasNoValue) {
    for (const auto* item : {"百位单码", "组选单码", "单选二码", "组选二码", "单选三码", "组选三码", "组选4码",
                             "奇偶比例", "和数值", "基本类型", "奇偶特征", "没有这一项"})
        for (const auto* value : {"", "1", "12", "123"}) EXPECT_FALSE(CodeHasValue(item, "", value)) << item;
}

// Each seed item gives every code exactly one of its stored values.
TEST(CountingCodeCountSource, EveryCodeHasExactlyOneValueOfEachSeedItem) {
    // The counts must cover all codes once per item: 1000 in total, and a stored value without a
    // count would make value() throw.
    const CountingCodeCountSource source;
    for (const auto& item : CountingCodeCountSource::seedItems()) {
        const auto values = source.values(item);
        ASSERT_FALSE(values.empty()) << item;
        int total = 0;
        for (const auto& value : values) total += source.count(item, value).value();
        EXPECT_EQ(total, 1000) << item;
    }
}

// Number values are listed in numeric order without leading zeros, so 号码值 runs 0 to 999 and 百十
// runs 0 to 99. Text values are listed in text order.
TEST(CountingCodeCountSource, ValuesInNumericOrTextOrder) {
    const CountingCodeCountSource source;
    std::vector<std::string> numbers;
    for (int n = 0; n < 1000; ++n) numbers.push_back(std::to_string(n));
    EXPECT_EQ(source.values("号码值"), numbers);
    EXPECT_EQ(source.values("百十"), std::vector(numbers.begin(), numbers.begin() + 100));
    EXPECT_EQ(source.values("和奇数").back(), "30");
    EXPECT_THAT(source.values("基本类型"), ::testing::ElementsAre("AAA", "ABA", "ABB", "ABC", "BBA"));
    EXPECT_THAT(source.values("大中小比例").front(), "0：0：3");
    EXPECT_EQ(source.values("上下平特征").size(), 19u);  // not every feature string occurs
    // Items that need history, and items that are not seed items such as 百位单码, have no stored
    // values.
    EXPECT_TRUE(source.values("遗传值").empty());
    EXPECT_TRUE(source.values("百位单码").empty());
    EXPECT_TRUE(source.values("冷温热特征").empty());
}

// count works for any item by testing all codes. For example, 组选单码 5 is 1000 minus the 9×9×9 = 729
// codes without a 5, which is 271. A sum of 28 is above the largest sum, 27, so its count is 0.
TEST(CountingCodeCountSource, CountsAnyItemByTestingTheCodes) {
    const CountingCodeCountSource source;
    EXPECT_EQ(source.count("和数值", "10"), 63);
    EXPECT_EQ(source.count("组选单码", "5"), 271);
    EXPECT_EQ(source.count("百位单码", "5"), 100);
    EXPECT_EQ(source.count("和数值", "28"), 0);
}

TEST(CountingCodeCountSource, SeedItemsAreTheCodeOnlyItems) {
    const auto items = CountingCodeCountSource::seedItems();
    // 76 items in all, none of which needs a history or a reference code.
    EXPECT_EQ(items.size(), 60u + 5u + 5u + 6u);
    using ::testing::Contains;
    using ::testing::Not;
    EXPECT_THAT(items, Contains("号码值"));
    EXPECT_THAT(items, Contains("连号类型"));
    EXPECT_THAT(items, Contains("012路比例"));
    EXPECT_THAT(items, Contains("上下平特征"));
    for (const auto* item : {"遗传值", "遗漏总值", "合值跨度", "升平降特征"}) EXPECT_THAT(items, Not(Contains(item)));
}

// Stands in for the count table so a test can see whether it is asked and what it answers.
class MockCodeCountSource : public CodeCountSource {
public:
    MOCK_METHOD(std::vector<std::string>, values, (std::string_view item), (const, override));
    MOCK_METHOD(std::optional<int>, count, (std::string_view item, std::string_view value), (const, override));
};

TEST(CodeCountOfValue, FixedAnswersNeedNoTable) {
    // A StrictMock with no expectations fails on any call, so every answer below must come without
    // the table.
    const ::testing::StrictMock<MockCodeCountSource> table;
    const struct {
        const char* item;
        const char* value;
        int count;
    } cases[] = {
        {"单选三码", "123", 1}, {"组选三码", "111", 1},       {"组选三码", "112", 3},    {"组选三码", "123", 6},
        {"组选三码", "12", 0},  {"组选4码", "0123", 64},      {"组选5码", "", 125},      {"组选6码", "x", 216},
        {"组选7码", "0", 343},  {"组六4码", "0123", 24},      {"组六5码", "", 60},       {"组六6码", "", 120},
        {"组六7码", "", 210},   {"组三4码", "0123", 36},      {"组三5码", "", 60},       {"组三6码", "", 90},
        {"组三7码", "", 126},   {"连号类型", "顺序三连", 20}, {"连号类型", "不连", 520}, {"连号类型", "ABC", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeCountOfValue(c.item, c.value, table), c.count) << c.item << " " << c.value;
}

// Brute-force count over every code, used as the reference for the formulas.
int codesHaving(std::string_view item, std::string_view value) {
    return static_cast<int>(std::count_if(allCodes().begin(), allCodes().end(),
                                          [&](const std::string& code) { return CodeHasValue(item, code, value); }));
}

TEST(CodeCountOfValue, FixedAnswersAreTheNumbersOfCodesHavingTheValue) {
    for (const auto* prefix : {"组选", "组六", "组三"})
        for (int k = 4; k <= 7; ++k) {
            const std::string item = prefix + std::to_string(k) + "码";
            // Only the first and last value of each list are checked.
            for (const auto& value : {IndicatorValueList(item).front(), IndicatorValueList(item).back()})
                EXPECT_EQ(CodeCountOfValue(item, value), codesHaving(item, value)) << item << " " << value;
        }
    for (const auto& value : IndicatorValueList("组选三码"))
        EXPECT_EQ(CodeCountOfValue("组选三码", value), codesHaving("组选三码", value)) << value;
    // The 连号类型 counts must also add up to every code once, 1000.
    int total = 0;
    for (const auto& value : IndicatorValueList("连号类型")) {
        EXPECT_EQ(CodeCountOfValue("连号类型", value), codesHaving("连号类型", value)) << value;
        total += CodeCountOfValue("连号类型", value);
    }
    EXPECT_EQ(total, 1000);
}

TEST(CodeCountOfValue, OtherItemsAskTheTable) {
    // Without a table argument a default source answers, for example 5×5×5 = 125 codes for 奇偶特征
    // 奇偶奇.
    EXPECT_EQ(CodeCountOfValue("和数值", "10"), 63);
    EXPECT_EQ(CodeCountOfValue("奇偶特征", "奇偶奇"), 125);

    MockCodeCountSource table;
    // Each call is expected exactly once, so the table is asked once per lookup.
    EXPECT_CALL(table, count(std::string_view("和数值"), std::string_view("10"))).WillOnce(Return(7));
    EXPECT_CALL(table, count(std::string_view("和数值"), std::string_view("99"))).WillOnce(Return(std::nullopt));
    EXPECT_EQ(CodeCountOfValue("和数值", "10", table), 7);
    // A value the table has no count for counts as 0 rather than failing.
    EXPECT_EQ(CodeCountOfValue("和数值", "99", table), 0);
}

}  // namespace
}  // namespace cf::number
