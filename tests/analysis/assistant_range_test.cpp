// The range assistant without its window: item lists, the range and its
// check, the range keys, the draw walk with its quantities, and what the
// views show of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/assistant_range.h"
#include "analysis/assistant_table.h"
#include "analysis/assistant_walk.h"
#include "core/number/miss_total.h"

namespace cf::analysis {
namespace {

// Issues 2024001.. with the given results; "" is an undrawn issue.
std::vector<number::Draw> historyOf(const std::vector<std::string>& results) {
    // The number is padded to three digits: i = 0 gives "2024001" and i = 11 gives "2024012".
    std::vector<number::Draw> history;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        history.push_back({"2024" + std::string(3 - n.size(), '0') + n, results[i], "", ""});
    }
    return history;
}

std::vector<int> valuesOf(const std::vector<AssistantPoint>& points) {
    std::vector<int> values;
    for (const auto& p : points) values.push_back(p.value);
    return values;
}

// Fixed list sizes per name. The loop below also checks the list returned for an empty name.
TEST(AssistantItems, OwnListsAndTheStandardList) {
    EXPECT_EQ(assistantItems("个数过滤").size(), 16u);
    EXPECT_EQ(assistantItems("常用指标").size(), 37u);
    EXPECT_EQ(assistantItems("常用过滤").size(), 17u);
    EXPECT_EQ(assistantItems("单值排除").size(), 40u);
    EXPECT_EQ(assistantItems("过滤助手").size(), 48u);
    EXPECT_EQ(assistantItems("常用过滤").back(), "合值跨度");
    EXPECT_EQ(assistantItems("相对大小")[11], "遗传值");
    // Every offered item is an indicator the walk can compute.
    for (std::string_view name : {"个数过滤", "常用指标", "常用过滤", "单值排除", ""})
        for (std::string_view item : assistantItems(name)) EXPECT_TRUE(number::findIndicator(item)) << item;
}

// From selected 2024005, length 2 reaches back to 2024003 and length 4 to 2024001. Length 5
// exceeds the four earlier issues, so there is no lower bound. Length 0 makes lower equal to
// upper, which the check rejects with kAssistantRangeError.
TEST(AssistantRangeTest, BoundsAndCheck) {
    const auto history = historyOf({"123", "456", "789", "012", ""});
    const struct {
        std::string selected;
        int length;
        std::string upper, lower;
        bool ok;
    } cases[] = {
        {"2024005", 2, "2024005", "2024003", true},
        {"2024005", 4, "2024005", "2024001", true},
        {"2024005", 5, "2024005", "", true},  // list too short: no lower bound, every earlier issue
        {"2024003", 0, "2024003", "2024003", false},
    };
    for (const auto& c : cases) {
        const AssistantRange range = assistantRange(history, c.selected, c.length);
        EXPECT_EQ(range.upperText(), c.upper) << c.length;
        EXPECT_EQ(range.lowerText(), c.lower) << c.length;
        const auto status = checkAssistantRange(range);
        EXPECT_EQ(status.ok(), c.ok) << c.length;
        if (!c.ok) {
            EXPECT_EQ(status.message(), kAssistantRangeError);
        }
    }
    AssistantRange range = assistantRange(history, "2024005", 2);
    range.positions = {3, 1};  // upper older than lower
    EXPECT_FALSE(checkAssistantRange(range).ok());
    // A long range admits the oldest issue, while a range topped by 2024004 does not admit the
    // later 2024005.
    EXPECT_TRUE(assistantRange(history, "2024005", 9).admits("2024001"));
    EXPECT_FALSE(assistantRange(history, "2024004", 1).admits("2024005"));
}

TEST(AssistantRangeKeys, MovePositions) {
    const int last = 9;
    const struct {
        const char* key;
        RangePositions from, to;
    } cases[] = {
        {"F12", {2, 6}, {3, 5}}, {"F12", {0, 1}, {1, 0}}, {"F12", {4, 4}, {4, 4}}, {"F12", {5, 3}, {5, 5}},
        {"F12", {9, 9}, {9, 9}}, {"F11", {2, 6}, {1, 7}}, {"F11", {0, 9}, {0, 9}}, {"F9", {2, 6}, {1, 5}},
        {"F9", {0, 6}, {0, 6}},  {"F10", {2, 6}, {3, 7}}, {"F10", {2, 9}, {2, 9}},
    };
    for (const auto& c : cases) {
        const std::string key = c.key;
        // Any key other than F12, F11 or F9 is taken as F10.
        const RangePositions moved = key == "F12"   ? narrowRange(c.from, last)
                                     : key == "F11" ? widenRange(c.from, last)
                                     : key == "F9"  ? shiftNewer(c.from)
                                                    : shiftOlder(c.from, last);
        EXPECT_EQ(moved, c.to) << key << " " << c.from.upper << "," << c.from.lower;
    }
}

TEST(AssistantWalk, QuantitiesOfTheSpecialItems) {
    // 合值: 123→6, 456→5, 789→4, 012→3, 529→6; "a12" is no code.
    const auto history = historyOf({"123", "456", "789", "012", "529", "", "a12", "345"});
    // The points cover the draws below the selected 2024008, so there are seven values for eight
    // records.
    const AssistantRange all = assistantRange(history, "2024008", 50);
    const struct {
        std::string item;
        std::vector<int> values;
    } cases[] = {
        // The first draw compares with "000".
        {"遗传值", {0, 0, 0, 0, 1, -1, 0}},
        {"合值跨度", {6, 1, 1, 1, 3, -1, -1}},
        {"和数值", {6, 15, 24, 3, 16, -1, 12}},
        {"", {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto points = walkRange(history, all, true, RangeDrawValue(history, c.item));
        EXPECT_EQ(valuesOf(points), c.values) << c.item;
    }
    // A range that starts later looks p up in the history before it.
    AssistantRange later = all;
    // Lower position 3 starts the walk at 2024005, while the draw before it (012) is still found
    // in the history.
    later.positions.lower = 3;  // 2024005
    const auto points = walkRange(history, later, true, RangeDrawValue(history, "合值跨度"));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points.front().issue, "2024005");
    EXPECT_EQ(points.front().value, 3);  // 529 against 012
}

TEST(AssistantWalk, SeedsOfTheFirstDraw) {
    const auto history = historyOf({"123", "456", "789"});
    // The second argument is the range length. p is the draw before each step and q the one before
    // p. p of the first draw is "000", and a missing q is "000" only when seedQ is set, otherwise
    // empty. Length 1 already finds p = 123 in the history.
    const auto seeds = [&](int lower, bool seedQ) {
        AssistantRange range = assistantRange(history, "2024003", lower);
        std::vector<std::string> seen;
        walkRange(history, range, seedQ, [&](const WalkStep& s) {
            seen.push_back(std::string(s.p) + "/" + std::string(s.q));
            return 0;
        });
        return seen;
    };
    EXPECT_EQ(seeds(2, true), (std::vector<std::string>{"000/000", "123/000", "456/123"}));
    EXPECT_EQ(seeds(2, false), (std::vector<std::string>{"000/", "123/000", "456/123"}));
    EXPECT_EQ(seeds(1, false), (std::vector<std::string>{"123/", "456/123"}));
    EXPECT_EQ(seeds(0, false), (std::vector<std::string>{"456/123"}));
}

TEST(AssistantWalk, MissTotalKeptWhileWalkingEqualsTheDirectCount) {
    const auto history = historyOf({"123", "", "455", "789", "012", "901", "", "333", "864", "570", "246", "119"});
    const AssistantRange range = assistantRange(history, history.back().issue, 50);
    const auto points = walkRange(history, range, true, RangeDrawValue(history, "遗漏总值"));
    ASSERT_EQ(points.size(), 10u);
    number::IndicatorContext ctx;
    ctx.history = history;
    // The running total kept during the walk must equal number::MissTotal computed from scratch
    // for every point.
    for (const auto& point : points)
        EXPECT_EQ(point.value, number::MissTotal("数字遗漏总值", point.issue, point.result, "YYY", ctx)) << point.issue;
    // Walking a later range alone feeds every earlier draw too.
    AssistantRange later = range;
    later.positions.lower = 2;
    const auto tail = walkRange(history, later, true, RangeDrawValue(history, "遗漏总值"));
    ASSERT_EQ(tail.size(), 3u);
    // The shorter walk ends on the same value, so the draws before its lower bound still feed the
    // total.
    EXPECT_EQ(tail.back().value, points.back().value);
}

TEST(AssistantStatsTest, TextsAndHistogram) {
    const std::vector<AssistantPoint> points = {{"1", "", 3}, {"2", "", 201}, {"3", "", -101}, {"4", "", 3},
                                                {"5", "", 0}};
    // Average (3 + 201 − 101 + 3 + 0)/5 = 106/5 = 21.20, with two decimals. The text passed in is
    // used only when there are no points, which then give min 200 and max −100.
    EXPECT_EQ(assistantStats(points, "x"), (AssistantStats{"-101", "201", "21.20"}));
    EXPECT_EQ(assistantStats({}, "7.50"), (AssistantStats{"200", "-100", "7.50"}));
    const std::vector<AssistantPoint> pair = {{"1", "", 1}, {"2", "", 2}};
    EXPECT_EQ(assistantStats(pair, "").average, "1.50");
    // The histogram is indexed by value − kHistogramLow. 3 is counted twice and 0 once, while 201
    // and −101 fall outside the bars.
    const Histogram h = countValues(points);
    EXPECT_EQ(h[3 - kHistogramLow], 2);
    EXPECT_EQ(h[0 - kHistogramLow], 1);
    int total = 0;
    for (int n : h) total += n;
    EXPECT_EQ(total, 3);  // 201 and -101 have no bar
    // The answer is the item name with min~max; the average is not part of it.
    EXPECT_EQ(assistantAnswer("和数值", {"3", "24", "13.50"}), "和数值:3~24");
}

TEST(AssistantTableTest, RowsBetweenTwoHeadersAndTheClosingRow) {
    const std::vector<AssistantPoint> points = {{"2024001", "123", 6}, {"2024002", "456", 15}};
    const AssistantStats stats = assistantStats(points, "");
    const AssistantTable table = assistantTableRows(points, "常用过滤", "和数值", stats);
    EXPECT_EQ(table.caption, "和数值统计");
    const std::string& rows = table.rows;
    // The "期  号" header appears twice with the draw rows between the two. The 合计 row and the
    // statistics row follow the second header, and the text ends with "</tr>".
    const auto header = rows.find("期  号");
    ASSERT_NE(header, std::string::npos);
    EXPECT_NE(rows.find("期  号", header + 1), std::string::npos);
    EXPECT_NE(rows.find("常用过滤(和数值)"), std::string::npos);
    EXPECT_NE(rows.find("width=\"99\""), std::string::npos);
    EXPECT_NE(rows.find("#F1EDEE"), std::string::npos);
    EXPECT_NE(rows.find("#000080"), std::string::npos);
    const auto draw1 = rows.find(">2024001<"), draw2 = rows.find(">2024002<");
    const auto closing = rows.find(">合   计<");
    ASSERT_NE(draw2, std::string::npos);
    EXPECT_LT(draw1, draw2);
    EXPECT_LT(draw2, rows.find("期  号", header + 1));
    EXPECT_LT(rows.find("期  号", header + 1), closing);
    EXPECT_NE(rows.find("colspan=\"2\">最小值：6  最大值：15  平均值：10.50</td></tr>"), std::string::npos);
    EXPECT_EQ(rows.substr(rows.size() - 5), "</tr>");
}

}  // namespace
}  // namespace cf::analysis
