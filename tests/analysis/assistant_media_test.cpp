// The media assistant: the quantity per filter name, the draws 超级对比
// leaves out, and the statistics texts of real numbers.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analysis/assistant_media.h"

namespace cf::analysis {
namespace {

// Issue 2024001 with result "123". Every quantity in the first test is measured against these
// digits.
const number::Draw kDraw{"2024001", "123", "", ""};

TEST(MediaQuantityTest, CountsAndAverages) {
    // Matches with 123: 3, 2, 3 (grouped), 0, 2 ("*" is no digit).
    const std::vector<std::string> lines = {"123", "129", "1,2,3", "456", "12*"};
    // The five lines give 3-digit hits 2 ("123", "1,2,3"), 2-digit hits 2 ("129", "12*"), 1-digit
    // hits 0 and 0-digit hits 1 ("456"). The average is (3+2+3+0+2)/5 = 2.
    const struct {
        std::string filter, item;
        double value;
    } cases[] = {
        {"超级分布", "命中3位媒体个数", 2}, {"超级分布", "命中2位媒体个数", 2}, {"超级分布", "命中1位媒体个数", 0},
        {"超级分布", "命中0位媒体个数", 1}, {"平均命中", "", 2},             {"常用过滤", "和数值", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediaQuantity(c.filter, c.item, lines, {}).of(kDraw), c.value) << c.filter << c.item;
    const std::vector<std::string> three = {"123", "129", "456"};
    // (3+2+0)/3 = 1.666…, which is expected as exactly 1.67, so the average is rounded to two
    // decimals.
    EXPECT_EQ(MediaQuantity("平均命中", "", three, {}).of(kDraw), 1.67);
}

TEST(MediaQuantityTest, CompareLeavesOutDrawsWithoutMatchNumbers) {
    // 2024002 has only 甲, and 2024004 has no stored counts at all.
    const std::map<std::pair<std::string, std::string>, int> stored = {
        {{"2024001", "甲"}, 3}, {{"2024001", "乙"}, 1}, {{"2024002", "甲"}, 2}, {{"2024003", "乙"}, 2},
        {{"2024003", "甲"}, 0}};
    const MediaMatchLookup lookup = [&](std::string_view issue, std::string_view media) -> std::optional<int> {
        const auto it = stored.find({std::string(issue), std::string(media)});
        return it == stored.end() ? std::nullopt : std::optional<int>(it->second);
    };
    const std::vector<number::Draw> history = {
        {"2024001", "123", "", ""}, {"2024002", "456", "", ""}, {"2024003", "789", "", ""}, {"2024004", "", "", ""}};
    // The two points match 甲 minus 乙: 2024001 gives 3−1 = 2 and 2024003 gives 0−2 = −2. 2024002,
    // which lacks 乙, is left out.
    const MediaQuantity quantity("超级对比", "甲|乙", {}, lookup);
    const auto points = walkMedia(history, assistantRange(history, "2024004", 50), quantity);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].value, 2);
    EXPECT_EQ(points[1].issue, "2024003");
    EXPECT_EQ(points[1].value, -2);
    EXPECT_EQ(mediaStats(points, MediaView::Trend, ""), (AssistantStats{"-2", "2", "0.00"}));
}

TEST(MediaStatsTest, StartingValuesByViewAndShortestTexts) {
    const std::vector<MediaPoint> points = {{"2024001", "123", 1.5}, {"2024002", "456", 3}};
    // Table view keeps the shortest number texts ("1.5", "3") and averages them to 2.25.
    EXPECT_EQ(mediaStats(points, MediaView::Table, ""), (AssistantStats{"1.5", "3", "2.25"}));
    // With no points, Trend starts at min 9999999 and max −9999999 and uses the average text it is
    // given. Table starts at 200 / −100 with an empty average.
    EXPECT_EQ(mediaStats({}, MediaView::Trend, "1.00"), (AssistantStats{"9999999", "-9999999", "1.00"}));
    EXPECT_EQ(mediaStats({}, MediaView::Table, ""), (AssistantStats{"200", "-100", ""}));
    const AssistantTable table = mediaTableRows(points, "超级分布", "命中3位媒体个数",
                                                mediaStats(points, MediaView::Table, ""));
    EXPECT_NE(table.rows.find(">1.5<"), std::string::npos);
    EXPECT_NE(table.rows.find("最小值：1.5  最大值：3  平均值：2.25"), std::string::npos);
}

}  // namespace
}  // namespace cf::analysis
