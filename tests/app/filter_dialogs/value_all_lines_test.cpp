/*
 * Tests the generators that list every settings line a value filter dialog offers, from the
 * context of a selected issue: single-value exclusion, counts, swings, remainders and scale
 * captions. Past issues are walked back from the selected one, each taking the draw before it as
 * its reference. Each generated line is checked by handing it to a freshly created filter of the
 * matching name and parsing it.
 */
#include "app/filter_dialogs/value_all_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/filters/filter_kinds.h"

namespace cf::app {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// 70101005 is the selected issue, not drawn yet; 70101006 comes after it.
const std::vector<number::Draw> kHistory = {
    {"70101001", "018", "", "2007-01-01 10:00:00"}, {"70101002", "456", "", "2007-01-01 10:10:00"},
    {"70101003", "789", "", "2007-01-01 10:20:00"}, {"70101004", "123", "", "2007-01-01 10:30:00"},
    {"70101005", "", "", "2007-01-01 10:40:00"},    {"70101006", "", "", "2007-01-01 10:50:00"},
};

// Every context here shares kHistory; only the issue and its reference result change.
number::IndicatorContext selected(std::string issue, std::string reference) {
    return {std::move(issue), std::move(reference), kHistory};
}

// Every line is one the filter of `name` reads.
void expectReadable(std::string_view name, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // A new filter per line, so each line is parsed on its own.
        auto filter = filters::createFilterByName(name);
        filter->Settings = line;
        EXPECT_TRUE(filter->ParseSettings(cf::filters::noFilterContext())) << line;
    }
}

TEST(ValueAllLines, PastIssuesRunFromTheSelectedOneBackwardsAndCarryTheirOwnReference) {
    std::vector<std::string> issues;
    // 70101006 comes after the selected issue, so the walk starts at 70101005 and ends at the
    // first issue.
    for (const auto& draw : drawsUpToSelected(selected("70101005", "123"))) issues.push_back(draw.issue);
    EXPECT_THAT(issues, ElementsAre("70101005", "70101004", "70101003", "70101002", "70101001"));

    const auto at = contextAtIssue(selected("70101005", "123"), "70101004");
    EXPECT_EQ(at.selectedIssue, "70101004");
    EXPECT_EQ(at.referenceResult, "789");
    EXPECT_EQ(contextAtIssue(at, "70101001").referenceResult, "") << "nothing was drawn before the first";
}

TEST(ValueAllLines, ItemDelGivesEveryItemOfTheCodeAtTheChosenIssue) {
    // For code 123 the sum is 6; 789 sums to 24, whose last digit is 4, and shares no digit with
    // 123.
    const auto lines = itemDelAllLines("123", contextAtIssue(selected("70101005", "123"), "70101004"));
    EXPECT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines.size(), std::set(lines.begin(), lines.end()).size()) << "one line per item";
    EXPECT_EQ(lines.front(), "D|和数值:6");
    EXPECT_THAT(lines, Contains("D|遗传值:0")) << "against 789, the draw before the chosen issue";
    EXPECT_THAT(lines, Contains("D|合值跨度:2")) << "|6 - 4|";
    expectReadable("单值排除", lines);

    const auto first = itemDelAllLines("123", contextAtIssue(selected("70101005", "123"), "70101001"));
    EXPECT_EQ(first.size(), 39u) << "合值跨度 has no value without an earlier draw";
    EXPECT_THAT(first, Not(Contains(testing::StartsWith("D|合值跨度:"))));
}

TEST(ValueAllLines, CountGivesTheReferenceResultsCounts) {
    // Reference 123: 1 and 3 are odd, 2 is even, all three are small, and only 3 leaves remainder
    // 0 by 3.
    const auto lines = countAllLines(selected("70101005", "123"));
    EXPECT_EQ(lines.size(), countItems().size());
    for (const char* line : {"D|奇数个数:2", "D|偶数个数:1", "D|大数个数:0", "D|小数个数:3", "D|0路个数:1"})
        EXPECT_THAT(lines, Contains(line));
    expectReadable("个数过滤", lines);
    EXPECT_THAT(countAllLines(selected("70101001", "")), IsEmpty()) << "no reference result, nothing to count";
}

TEST(ValueAllLines, SwingGivesTheChangeFromTheDrawBeforeTheReference) {
    const auto ctx = selected("70101005", "123");
    EXPECT_EQ(resultBeforeReference(ctx), "789");
    // The draw before the reference 123 (issue 70101004) is 789: the sum moves 6 − 24 = −18, the
    // span 2 − 2 = 0 and the largest digit 3 − 9 = −6.
    const auto lines = swingAllLines(ctx);
    EXPECT_EQ(lines.size(), swingItems().size());
    for (const char* line : {"D|和数值:-18", "D|跨度值:0", "D|最大数:-6", "D|余数值:0"})
        EXPECT_THAT(lines, Contains(line));
    expectReadable("振幅过滤", lines);

    EXPECT_EQ(resultBeforeReference(selected("70101002", "018")), "");
    EXPECT_THAT(swingAllLines(selected("70101002", "018")), IsEmpty()) << "no earlier draw to differ from";
}

TEST(ValueAllLines, ModGivesEveryDivisorAndItem) {
    const auto lines = modAllLines(selected("70101005", "123"));
    // 123 leaves 0 by 3 and 4 by 7, since 7 × 17 = 119; the digit sum 6 is below 9 and stays 6.
    EXPECT_EQ(lines.size(), 168u);
    EXPECT_EQ(lines.front(), "D|号码值/3:0");
    EXPECT_EQ(lines.back(), "D|除7余数和/9:6") << "1 + 2 + 3";
    EXPECT_THAT(lines, Contains("D|号码值/7:4"));
    EXPECT_THAT(lines, Contains("D|和数值/9:6"));
    expectReadable("余数过滤", lines);
    EXPECT_THAT(remainderTexts(4), ElementsAre("0", "1", "2", "3"));
}

TEST(ValueAllLines, SwingOffersEachItemsRange) {
    struct Case {
        std::string_view item;
        size_t count;
        std::string first, second, last;
    };
    // Each range runs from minus to plus the item's largest change: 和数值 steps by 1 and gives 55
    // values, while 偶码和 and 平均位积和 step by 2, so −24 to 24 is 25 values.
    for (const Case& c : {Case{"和数值", 55, "-27", "-26", "27"}, Case{"除4余数和", 19, "-9", "-8", "9"},
                          Case{"码距值", 33, "-16", "-15", "16"}, Case{"偶码和", 25, "-24", "-22", "24"},
                          Case{"平均位积和", 55, "-54", "-52", "54"}, Case{"除6余数和", 31, "-15", "-14", "15"}}) {
        const auto values = swingValues(c.item);
        ASSERT_EQ(values.size(), c.count) << c.item;
        EXPECT_EQ(values[0], c.first) << c.item;
        EXPECT_EQ(values[1], c.second) << c.item;
        EXPECT_EQ(values.back(), c.last) << c.item;
    }
    for (std::string_view item : swingItems()) EXPECT_THAT(swingValues(item), Not(IsEmpty())) << item;
}

TEST(ValueAllLines, ScaleCaptionsDescribeTheSetsOfTheSelectedIssue) {
    const auto ctx = selected("70101005", "123");
    EXPECT_EQ(scaleCaption("DZX", ctx), "大号：789\r\n中号：3456\r\n小号：012");
    EXPECT_EQ(scaleCaption("012", ctx), "0路：0369\r\n1路：147\r\n2号：258");
    EXPECT_EQ(scaleCaption("LWR", ctx), "冷号：02345679\r\n温号：18\r\n热号：");
    // Against reference 123 and the draw before it, 789: 复 is the repeated set, 隔 the draw before,
    // and 中 the rest; 传 repeats 123, and 邻 holds the neighbours 0 and 4.
    EXPECT_EQ(scaleCaption("FGZ", ctx), "复号：123\r\n隔号：789\r\n中号：0456");
    EXPECT_EQ(scaleCaption("LGC", ctx), "邻号：04\r\n孤号：56789\r\n传号：123");
    EXPECT_EQ(scaleItems().size(), 5u);
    for (const auto& item : scaleItems()) {
        auto filter = filters::createFilterByName("比例过滤");
        // Every scale item's key with one of the offered ratios must make a "K|key|ratio" line
        // that the 比例过滤 filter accepts.
        filter->Settings = "K|" + std::string(item.key) + "|" + std::string(scaleRatios()[5]);
        EXPECT_TRUE(filter->ParseSettings(cf::filters::noFilterContext())) << item.key;
    }
}

}  // namespace
}  // namespace cf::app
