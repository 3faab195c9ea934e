/*
 * Checks the miss totals. For each digit picked by a Y in the mask, the total counts the drawn
 * results before an issue, newest first, until one holds that digit. Either any place of the
 * result counts, or only the digit's own place. Undrawn records are passed over, and issues
 * compare as text. One history fixture, with one undrawn record, serves every test.
 */
#include "core/number/miss_total.h"

#include <gtest/gtest.h>

#include <vector>

namespace cf::number {
namespace {

class MissTotalTest : public ::testing::Test {
protected:
    const std::vector<Draw> history_{
        {"250101001", "123", "", "2025-01-01 10:00:00"}, {"250101002", "", "", "2025-01-01 10:10:00"},
        {"250101003", "456", "", "2025-01-01 10:20:00"}, {"250101004", "789", "", "2025-01-01 10:30:00"},
        {"250101005", "135", "", "2025-01-01 10:40:00"}, {"250101006", "000", "", "2025-01-01 10:50:00"},
        {"250101007", "999", "", "2025-01-01 11:00:00"},
    };
    const IndicatorContext ctx_{"250101006", "135", history_, 1};
    static constexpr const char* kIssue = "250101006";
};

// Drawn before 250101006, newest first: 135, 789, 456, 123 (002 is not drawn).
TEST_F(MissTotalTest, Totals) {
    const struct {
        const char* kind;
        const char* code;
        const char* mask;
        int total;
    } cases[] = {
        {"数字遗漏总值", "159", "YYY", 0 + 0 + 1},
        {"数字遗漏总值", "000", "YYY", 4 + 4 + 4},  // 0 is drawn only at the issue itself
        {"数字遗漏总值", "999", "YYY", 1 + 1 + 1},  // the draw after the issue does not count
        {"数字遗漏总值", "246", "nYn", 2},
        {"同位遗漏总值", "153", "YYY", 0 + 2 + 3},
        {"同位遗漏总值", "153", "YnY", 0 + 3},
        {"同位遗漏总值", "153", "nnn", 0},
        {"同位遗漏总值", "753", "Yn", 1},
        {"遗漏总值", "159", "YYY", 0},
        {"", "159", "YYY", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MissTotal(c.kind, kIssue, c.code, c.mask, ctx_), c.total) << c.kind << " " << c.code << " " << c.mask;
}

TEST_F(MissTotalTest, EmptyHistoryGivesZero) {
    EXPECT_EQ(MissTotal("数字遗漏总值", kIssue, "123", "YYY", emptyContext()), 0);
    EXPECT_EQ(MissTotal("同位遗漏总值", kIssue, "123", "YYY", emptyContext()), 0);
}

TEST_F(MissTotalTest, IssuesCompareAsTexts) {
    // Every issue is before "3", none is before "1".
    EXPECT_EQ(missCount(MissKind::AnyPosition, "3", 0, '8', ctx_), 3);
    EXPECT_EQ(missCount(MissKind::AnyPosition, "1", 0, '8', ctx_), 0);
}

TEST_F(MissTotalTest, SamePositionLooksOnlyAtItsPosition) {
    // The place index is 0-based. Place 2 of 135, 789, 456 and 123 never holds 1, so all four
    // count; in AnyPosition, 135 holds 1 elsewhere, giving 0.
    EXPECT_EQ(missCount(MissKind::SamePosition, kIssue, 2, '1', ctx_), 4);
    EXPECT_EQ(missCount(MissKind::AnyPosition, kIssue, 2, '1', ctx_), 0);
}

TEST(MissKind, Names) {
    EXPECT_EQ(findMissKind("同位遗漏总值"), MissKind::SamePosition);
    EXPECT_EQ(findMissKind("数字遗漏总值"), MissKind::AnyPosition);
    // Names of no known kind give no value.
    EXPECT_FALSE(findMissKind("遗漏总值"));
}

}  // namespace
}  // namespace cf::number
