/*
 * Tests the lines that fill the pattern dialogs' lists, each "D|item:value" taken from the
 * reference result of the selected issue. Class values come from the reference alone, while
 * features also compare it with the draws before it in the history, which may lie on the previous
 * day.
 */
#include "app/filter_dialogs/pattern_all_lines.h"

#include <gtest/gtest.h>

#include <vector>
namespace cf::app {
namespace {

using Lines = std::vector<std::string>;

// The selected issue is the first of a day: the reference draw is the last
// of the day before.
const std::vector<number::Draw> kHistory{
    {"250101082", "123", "", "2025-01-01 23:38:00"},
    {"250101083", "456", "", "2025-01-01 23:48:00"},
    {"250101084", "358", "", "2025-01-01 23:58:00"},
};
const number::IndicatorContext kNextDay{"250102001", "358", kHistory, 1};

TEST(PatternAllLines, ClassValuesOfTheReferenceByEachKindsClass) {
    const std::vector<std::string_view> items{"百位数", "和数值", "跨度值", "最小数"};  // 3, 16, 5, 3
    // For 3, 16, 5, 3: 奇偶 gives 1 for odd, 大小 puts 16 and 5 high and both 3s low, and 012路 is the
    // remainder by 3.
    const struct {
        const char* kind;
        Lines lines;
    } cases[] = {
        {"奇偶过滤", {"D|百位数:1", "D|和数值:0", "D|跨度值:1", "D|最小数:1"}},
        {"大小过滤", {"D|百位数:0", "D|和数值:1", "D|跨度值:1", "D|最小数:0"}},
        {"012路过滤", {"D|百位数:0", "D|和数值:1", "D|跨度值:2", "D|最小数:0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassValueLines(c.kind, items, kNextDay), c.lines) << c.kind;
    EXPECT_EQ(ClassValueLines("奇偶过滤", items, number::emptyContext()), Lines{})
        << "without a reference there is nothing to differ from";
}

TEST(PatternAllLines, FeaturesOfTheReferenceAtTheReferenceDraw) {
    const std::vector<std::string_view> features{"奇偶特征", "012路特征", "邻孤传特征", "复隔中特征"};
    // Against 456, 3 neighbours 4, 5 repeats and 8 is alone; against 456 then 123, 5 repeats the
    // last draw, 3 the one before, and 8 neither.
    EXPECT_EQ(FeatureLines(features, kNextDay),
              (Lines{"D|奇偶特征:奇奇偶", "D|012路特征:022", "D|邻孤传特征:邻传孤", "D|复隔中特征:隔复中"}))
        << "358 against 456 and 123, across the change of day";

    const std::vector<number::Draw> undrawnBefore{
        {"250101001", "", "", "2025-01-01 09:08:00"},
        {"250101002", "123", "", "2025-01-01 09:18:00"},
    };
    const number::IndicatorContext ctx{"250101003", "123", undrawnBefore, 1};
    EXPECT_EQ(FeatureLines({"奇偶特征", "邻孤传特征"}, ctx), Lines{"D|奇偶特征:奇偶奇"})
        << "the record before the reference draw has no result: the history feature is left out";
}

}  // namespace
}  // namespace cf::app
