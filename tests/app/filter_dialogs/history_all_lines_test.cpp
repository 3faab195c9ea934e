/*
 * Tests the line builders that need the draw history. missSumAllLines gives miss totals for each
 * position mask, both by same position and by any position. nearAllLines compares the reference
 * result with the draw before it, position by position. changeAllLines works from the reference
 * alone. Draws without a result are not counted, so an undrawn issue or a new day before the
 * selected issue changes nothing. With no reference or no earlier draw, the builders give no
 * lines.
 */
#include "app/filter_dialogs/history_all_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cf::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 153 is the reference result of issue 004 and of issue 006, before which
// 005 lies undrawn; 455 was drawn before it.
const std::vector<number::Draw> kDraws = {
    {"240101001", "312", "", "2024-01-01 10:00:00"}, {"240101002", "455", "", "2024-01-01 10:10:00"},
    {"240101003", "153", "", "2024-01-01 10:20:00"}, {"240101005", "", "", "2024-01-01 10:40:00"},
    {"240101006", "", "", "2024-01-01 10:50:00"},
};

// Builds a context with reference 153 for the given issue; the other fields keep their defaults.
number::IndicatorContext selecting(std::string issue) {
    return {.selectedIssue = std::move(issue), .referenceResult = "153", .history = kDraws};
}

// Each kind lists seven masks, every one except nnn.
TEST(HistoryAllLines, MissSumCountsBeforeTheReferenceDraw) {
    // Same position: 1 and 3 missed both earlier draws, 5 none; any position:
    // 1 and 3 missed one.
    const auto expected =
        ElementsAre("D|YYY|同位遗漏总值:4", "D|YYn|同位遗漏总值:2", "D|YnY|同位遗漏总值:4", "D|Ynn|同位遗漏总值:2",
                    "D|nYY|同位遗漏总值:2", "D|nYn|同位遗漏总值:0", "D|nnY|同位遗漏总值:2", "D|YYY|数字遗漏总值:2",
                    "D|YYn|数字遗漏总值:1", "D|YnY|数字遗漏总值:2", "D|Ynn|数字遗漏总值:1", "D|nYY|数字遗漏总值:1",
                    "D|nYn|数字遗漏总值:0", "D|nnY|数字遗漏总值:1");
    EXPECT_THAT(missSumAllLines(selecting("240101004")), expected);
    EXPECT_THAT(missSumAllLines(selecting("240101006")), expected) << "an undrawn issue in between changes nothing";
    EXPECT_THAT(missSumAllLines(selecting("240102001")), expected) << "nor does a new day";
}

TEST(HistoryAllLines, NearComparesTheReferenceWithTheDrawBeforeIt) {
    // 153 against 455: hundreds 1+4=5 and 1-4=-3, tens 5+5=10 and 0, units 3+5=8 and 3-5=-2.
    EXPECT_THAT(nearAllLines(selecting("240101006")),
                ElementsAre("D|邻期位和|百位:5", "D|邻期位和|十位:10", "D|邻期位和|个位:8", "D|邻期位差|百位:-3",
                            "D|邻期位差|十位:0", "D|邻期位差|个位:-2"));
}

TEST(HistoryAllLines, ChangeTransformsTheReference) {
    auto ctx = selecting("240101004");
    ctx.referenceResult = "123";
    EXPECT_THAT(changeAllLines(ctx), ElementsAre("D|H|2D:35", "D|H|1D:8", "D|C|2D:11", "D|C|1D:0"));
}

TEST(HistoryAllLines, NothingWithoutTheDrawsToCompare) {
    const auto noReference =
        number::IndicatorContext{.selectedIssue = "240101004", .referenceResult = "", .history = kDraws};
    const auto firstDraw =
        number::IndicatorContext{.selectedIssue = "240101002", .referenceResult = "312", .history = kDraws};
    // Issue 001 has no draw before it to count misses from.
    for (const auto& ctx : {noReference, selecting("240101001")}) EXPECT_THAT(missSumAllLines(ctx), IsEmpty());
    // With issue 002 selected the reference is 312, the first draw, which has no draw before it to
    // compare with.
    for (const auto& ctx : {noReference, firstDraw}) EXPECT_THAT(nearAllLines(ctx), IsEmpty());
    EXPECT_THAT(changeAllLines(noReference), IsEmpty());
}

}  // namespace
}  // namespace cf::app
