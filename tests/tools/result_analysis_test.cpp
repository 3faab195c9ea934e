// The bet result analysis: digit counts per position, shapes, count and
// amount over all bets or a range of serial numbers.

#include "tools/result_analysis.h"

#include <gtest/gtest.h>

namespace cf::tools {
namespace {

using Counts = std::array<int, 10>;

// Serials 2 to 3 are 1-based and inclusive, which picks 122 (one shape) and 123 (the other). Each
// bet adds 2 to the amount, and digits[i] counts the digit found at position i.
TEST(ResultAnalysis, RangeTwoToThreeTakesTheMiddleBets) {
    const auto a = analyzeBets({"111", "122", "123", "456"}, SerialRange{2, 3});
    EXPECT_EQ(a.group6, 1);
    EXPECT_EQ(a.group3, 1);
    EXPECT_EQ(a.leopard, 0);
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(a.amount, 4);
    EXPECT_EQ(a.digits[0], (Counts{0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a.digits[1], (Counts{0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a.digits[2], (Counts{0, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(ResultAnalysis, AllBetsCountEveryPositionAndShape) {
    const auto a = analyzeBets({"111", "122", "123", "456", "999"}, std::nullopt);
    // 111 and 999 make the two leopards, 122 the one group3, and 123 and 456 the two group6. The
    // amount is 5 bets × 2 = 10.
    EXPECT_EQ((std::array{a.group6, a.group3, a.leopard, a.count, a.amount}), (std::array{2, 1, 2, 5, 10}));
    EXPECT_EQ(a.digits[0], (Counts{0, 3, 0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(a.digits[2], (Counts{0, 1, 1, 1, 0, 0, 1, 0, 0, 1}));
}

TEST(ResultAnalysis, RangesOutsideTheListTakeWhatTheyCover) {
    const bets::CodeList bets = {"111", "122", "123", "456"};
    struct Case {
        SerialRange range;
        int count;
    };
    // Ranges are clipped to the list. {3,10} covers serials 3..4, serial 0 in {0,1} adds nothing,
    // {3,2} is empty, and {5,9} lies wholly past the end.
    for (const auto& c : {Case{{3, 10}, 2}, Case{{0, 1}, 1}, Case{{3, 2}, 0}, Case{{5, 9}, 0}, Case{{1, 4}, 4}}) {
        const auto a = analyzeBets(bets, c.range);
        EXPECT_EQ(a.count, c.count) << c.range.first << "-" << c.range.last;
        EXPECT_EQ(a.group6 + a.group3 + a.leopard, c.count);
        EXPECT_EQ(a.amount, 2 * c.count);
    }
    EXPECT_EQ(analyzeBets({}, std::nullopt).count, 0);
}

}  // namespace
}  // namespace cf::tools
