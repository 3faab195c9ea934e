/*
 * Checks recent-draw matching. matchesDrawValue compares a code with one earlier value under a
 * named kind, and MatchesRecentDraw applies it over a window of records before an issue. The
 * window counts records whether drawn or not, but only drawn values are compared. A flag makes
 * each record offer its third field instead of its result.
 */
#include "core/number/recent_draw_match.h"

#include <gtest/gtest.h>

#include <vector>

namespace cf::number {
namespace {

TEST(RecentDrawMatch, Kinds) {
    const struct {
        const char* kind;
        const char* value;
        const char* code;
        bool matches;
    } cases[] = {
        {"所有开奖", "123", "123", true},  {"所有开奖", "123", "321", false}, {"组三特征", "112", "121", true},
        {"组三特征", "123", "321", false}, {"组三特征", "111", "111", false}, {"组六特征", "123", "312", true},
        {"组六特征", "112", "121", false}, {"组六特征", "111", "111", false}, {"组选两码", "123", "215", true},
        {"组选两码", "123", "329", true},  {"组选两码", "123", "139", false}, {"定位两码", "123", "129", true},
        {"定位两码", "123", "923", true},  {"定位两码", "123", "193", false}, {"任位两码", "123", "912", true},
        {"任位两码", "123", "239", true},  {"任位两码", "123", "132", false}, {"差值两码", "531", "420", true},
        {"差值两码", "531", "024", false}, {"差值两码", "53", "420", false},
    };
    // 定位两码 matches when places 1-2 or places 2-3 agree, but not places 1 and 3. 任位两码 matches when
    // an adjacent pair of the value appears at any adjacent places of the code, as 12 does in
    // "912".
    for (const auto& c : cases) {
        const auto kind = findRecentMatchKind(c.kind);
        ASSERT_TRUE(kind) << c.kind;
        EXPECT_EQ(matchesDrawValue(*kind, c.code, c.value), c.matches) << c.kind << " " << c.value << " " << c.code;
    }
    EXPECT_FALSE(findRecentMatchKind("全部"));
}

TEST(RecentDrawMatch, WindowCountsUndrawnRecordsBeforeTheIssue) {
    const std::vector<Draw> history{
        {"250101001", "420", "", ""}, {"250101002", "", "", ""},    {"250101003", "777", "888", ""},
        {"250101004", "", "", ""},    {"250101005", "420", "", ""},
    };
    const IndicatorContext ctx{"250101005", "777", history, 1};
    // Before 005, newest first: 004 (undrawn), 003, 002 (undrawn), 001.
    EXPECT_EQ(recentDrawValues("250101005", false, 10, ctx), (std::vector<std::string>{"777", "420"}));
    // A window of 3 covers 004, 003 and 002, missing the 420 at 001; a window of 4 reaches it.
    EXPECT_FALSE(MatchesRecentDraw("所有开奖", "420", "250101005", false, 3, ctx));
    EXPECT_TRUE(MatchesRecentDraw("所有开奖", "420", "250101005", false, 4, ctx));
    // With the flag set, 003 offers 888 rather than 777.
    EXPECT_TRUE(MatchesRecentDraw("所有开奖", "888", "250101005", true, 2, ctx));
    EXPECT_FALSE(MatchesRecentDraw("所有开奖", "777", "250101005", true, 10, ctx));
    // No record lies before the first issue.
    EXPECT_FALSE(MatchesRecentDraw("所有开奖", "420", "250101001", false, 10, ctx));
    EXPECT_FALSE(MatchesRecentDraw("未知", "777", "250101005", false, 10, ctx));
}

}  // namespace
}  // namespace cf::number
