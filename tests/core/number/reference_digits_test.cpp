// The digit classes against earlier results and the digit sets of the reference.

#include <gtest/gtest.h>

#include <vector>

#include "core/number/reference_class.h"
#include "core/number/reference_sets.h"

namespace cf::number {
namespace {

TEST(ReferenceClass, DigitClasses) {
    const struct {
        const char* previous;
        int digit;
        const char* neighbour;
    } neighbourCases[] = {
        {"789", 8, "传"}, {"789", 6, "邻"}, {"789", 0, "孤"},  // no ring: 0 is not next to 9
        {"123", 0, "邻"}, {"012", 9, "孤"}, {"", 5, "孤"},
    };
    for (const auto& c : neighbourCases)
        EXPECT_EQ(DigitNeighbourClass(c.previous, c.digit), c.neighbour) << c.previous << " " << c.digit;
    EXPECT_EQ(DigitRepeatClass("456", "123", 4), "复");
    EXPECT_EQ(DigitRepeatClass("456", "145", 1), "隔");
    EXPECT_EQ(DigitRepeatClass("456", "123", 7), "中");
}

TEST(ReferenceClass, CountsPerCode) {
    EXPECT_EQ(neighbourCount("357", "456"), 2);
    EXPECT_EQ(repeatCount("357", "456"), 1);
    EXPECT_EQ(neighbourCount("090", "9"), 0);
    EXPECT_EQ(repeatCount("442", "4"), 2);  // per position
    EXPECT_EQ(skipCount("415", "456", "123"), 1);
    EXPECT_EQ(skipCount("111", "456", "123"), 3);
    EXPECT_EQ(skipCount("444", "456", "456"), 0);  // in the previous result: 复, not 隔
}

// Issue 004 is not drawn.
const std::vector<Draw> kHistory{
    {"250101001", "123", "", "2025-01-01 09:08:00"}, {"250101002", "456", "", "2025-01-01 09:18:00"},
    {"250101003", "789", "", "2025-01-01 09:28:00"}, {"250101004", "", "", "2025-01-01 09:38:00"},
    {"250101005", "135", "", "2025-01-01 09:48:00"}, {"250101006", "000", "", "2025-01-01 09:58:00"},
};

TEST(ReferenceSets, NeighbourSets) {
    const auto sets = NeighbourSets("789");
    EXPECT_EQ(sets.repeated, "789");
    EXPECT_EQ(sets.neighbour, "6");
    EXPECT_EQ(sets.isolated, "012345");
    EXPECT_EQ(NeighbourSets("").isolated, "0123456789");
    EXPECT_EQ(NeighbourSets("100").neighbour, "2");
}

TEST(ReferenceSets, RepeatSetsTakeTheDrawBeforeTheReferenceDraw) {
    const auto sets = RepeatSets({"250101005", "789", kHistory, 1});  // the reference draw is 003, before it 002
    EXPECT_EQ(sets.repeated, "789");
    EXPECT_EQ(sets.skipped, "456");
    EXPECT_EQ(sets.middle, "0123");
    const auto first = RepeatSets({"250101002", "123", kHistory, 1});  // no draw before the reference draw
    EXPECT_EQ(first.repeated, "123");
    EXPECT_EQ(first.skipped, "");
    EXPECT_EQ(first.middle, "0456789");
}

TEST(ReferenceSets, HeatSetsCountTheSevenNewestDrawnResults) {
    // Drawn before 007: 000, 135, 789, 456, 123 (004 skipped).
    const auto sets = HeatSets({"250101007", "000", kHistory, 1});
    EXPECT_EQ(sets.warm, "135");
    EXPECT_EQ(sets.hot, "");
    EXPECT_EQ(sets.cold, "0246789");
    // Eight drawn: the oldest is outside the seven.
    std::vector<Draw> eight;
    for (const char* result : {"900", "901", "909", "118", "116", "114", "113", "112"})
        eight.push_back({std::to_string(eight.size() + 1), result, "", ""});
    eight.insert(eight.begin() + 4, Draw{"4x", "", "", ""});  // undrawn: not counted
    const auto window = HeatSets({"9", "145", eight, 1});
    EXPECT_EQ(window.warm, "09");  // in 901 and 909; 900 is the eighth
    EXPECT_EQ(window.hot, "1");
    EXPECT_EQ(window.cold, "2345678");
}

}  // namespace
}  // namespace cf::number
