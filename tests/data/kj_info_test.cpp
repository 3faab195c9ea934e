/*
 * Tests for TKjInfo and the lookups built on it, run against the draw database that DrawDbTest
 * provides and fills through its add and day helpers. Load reads the rows into memory, orders them
 * by start time and keeps rows that have no result yet. KeepData also deletes older rows from the
 * LotteryIssue table. indicatorContextFor and CodeFeature work on whatever the last Load read, so
 * a reload must show through in them. Code counts come from the database table, or are counted
 * when the table has no rows for an item.
 */
#include "data/kj_info.h"

#include <gtest/gtest.h>

#include "core/number/code_count_source.h"
#include "core/number/feature.h"
#include "core/number/value_test.h"
#include "data/database_code_count_source.h"
#include "data/draw_test_db.h"
#include "data/issue_context.h"

namespace cf::data {
namespace {

class KjInfoTest : public test::DrawDbTest {};

TEST_F(KjInfoTest, LoadsTheGameInStartTimeOrderWithUndrawnRows) {
    // The rows go in out of order; by start time 09:08, 09:18 and 09:28 they become 001, 002 and
    // 003, so index 1 is the undrawn 002.
    add({{"250101002", "", "", "2025-01-01 09:18:00"},
         {"250101001", "123", "", "2025-01-01 09:08:00"},
         {"250101003", "456", "", "2025-01-01 09:28:00"}});
    TKjInfo history(db_);
    ASSERT_TRUE(history.Load());
    ASSERT_EQ(history.Count(), 3);
    // Every field starts with a placeholder, so the checks below prove that Get overwrote all of
    // them, including setting the result to empty.
    number::Draw draw{"x", "y", "z", "w"};
    EXPECT_TRUE(history.Get(1, draw));
    EXPECT_EQ(draw.issue, "250101002");
    EXPECT_EQ(draw.result, "");
    EXPECT_EQ(draw.startTime, "2025-01-01 09:18:00");
    const number::Draw before = draw;
    // Valid indexes run from 0 to Count()-1. A failed Get returns false and leaves the draw as it
    // was.
    EXPECT_FALSE(history.Get(3, draw));
    EXPECT_FALSE(history.Get(-1, draw));
    EXPECT_EQ(draw.issue, before.issue);

    // With an issue given, only rows up to and including that issue are loaded: 001 and 002, so
    // the count is 2.
    TKjInfo limited(db_, "250101002");
    ASSERT_TRUE(limited.Load());
    EXPECT_EQ(limited.Count(), 2);
}

TEST_F(KjInfoTest, KeepDataTrimsTheDatabaseToTheNewestRows) {
    // 84 + 84 + 82 = 250 draws over three days.
    auto draws = day("2025-01-01", 84);
    const auto second = day("2025-01-02", 84), third = day("2025-01-03", 82);
    draws.insert(draws.end(), second.begin(), second.end());
    draws.insert(draws.end(), third.begin(), third.end());
    ASSERT_EQ(draws.size(), 250u);
    db_.InTransaction([&] {
        add(draws);
        return true;
    });
    TKjInfo history(db_);
    // With 100 kept, the newest rows draws[150] to draws[249] stay, and the database itself
    // shrinks to 100 rows.
    history.KeepData = 100;
    ASSERT_TRUE(history.Load());
    ASSERT_EQ(history.Count(), 100);
    EXPECT_EQ(history.Draws().front().issue, draws[150].issue);
    EXPECT_EQ(history.Draws().back().issue, draws.back().issue);
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM LotteryIssue"), 100);

    // Rows sharing the start time of the last kept row all stay.
    ASSERT_TRUE(db_.ExecCommand("UPDATE LotteryIssue SET StartTime = ?1 WHERE Issue IN (?2, ?3)",
                                {draws[150].startTime, draws[151].issue, draws[152].issue}));
    // The newest 98 would end at draws[152]. Draws 150 and 151 now share its start time, so they
    // stay as well, and the count is 98 + 2 = 100.
    history.KeepData = 98;
    ASSERT_TRUE(history.Load());
    EXPECT_EQ(history.Count(), 100);

    // A negative KeepData trims nothing, so the 100 rows from before remain.
    history.KeepData = -1;
    ASSERT_TRUE(history.Load());
    EXPECT_EQ(history.Count(), 100);
}

TEST_F(KjInfoTest, IndicatorContextOfAnIssue) {
    add({{"250101001", "123", "", "2025-01-01 09:08:00"}, {"250101002", "", "", "2025-01-01 09:18:00"}});
    TKjInfo history(db_);
    ASSERT_TRUE(history.Load());
    // Issue 003 is not loaded. Its reference is the newest result before it: 002 has none, so
    // 001's "123" is used, and the context carries the whole history of 2 rows.
    const auto ctx = indicatorContextFor(db_, history, "250101003");
    EXPECT_EQ(ctx.selectedIssue, "250101003");
    EXPECT_EQ(ctx.referenceResult, "123");
    EXPECT_EQ(ctx.history.size(), 2u);
    EXPECT_EQ(ctx.gameId, 1);
    // Nothing comes before 001, so its reference result is empty.
    EXPECT_EQ(indicatorContextFor(db_, history, "250101001").referenceResult, "");
}

// The features of an issue are kept between questions; a reload that changes a
// result (the same number of draws) must not leave the old answer.
TEST_F(KjInfoTest, FeaturesOfAnIssueFollowAReload) {
    add({{"250101001", "123", "", "2025-01-01 09:08:00"}, {"250101002", "456", "", "2025-01-01 09:18:00"}});
    TKjInfo history(db_);
    ASSERT_TRUE(history.Load());
    // The context is rebuilt on every call, so each feature sees the history as the last Load left
    // it.
    const auto feature = [&](const char* issue) {
        return number::CodeFeature(issue, "邻孤传特征", "357", indicatorContextFor(db_, history, issue));
    };
    EXPECT_EQ(feature("250101002"), "传孤孤");  // against 123
    EXPECT_EQ(feature("250101003"), "");        // no record of the issue
    ASSERT_TRUE(db_.UpdateDraw(1, "250101001", "2025-01-01 09:08:00", "468"));
    ASSERT_TRUE(history.Load());
    EXPECT_EQ(feature("250101002"), "邻邻邻");  // against 468
    add("250101003", "", "2025-01-01 09:28:00");
    ASSERT_TRUE(history.Load());
    EXPECT_EQ(feature("250101003"), "邻传邻");  // against 456
}

TEST_F(KjInfoTest, CodeCountsComeFromTheTableOrAreCounted) {
    const DatabaseCodeCountSource source(db_);
    // Of the 1000 codes 000 to 999, 63 have digits summing to 10. No code sums to 28, because the
    // largest sum is 9 + 9 + 9 = 27.
    EXPECT_EQ(number::CodeCountOfValue("和数值", "10", source), 63);
    EXPECT_EQ(number::CodeCountOfValue("和数值", "28", source), 0);
    EXPECT_EQ(number::CodeCountOfValue("百位单码", "1", source), 100);  // no rows: counted
    EXPECT_EQ(number::CodeCountOfValue("组选二码", "12", source), 54);
    // The item "号码值" lists each of the 1000 codes.
    EXPECT_EQ(source.values("号码值").size(), 1000u);
    // The stored rows are the counted ones.
    const number::CountingCodeCountSource counting;
    // For every seed item, the stored values and each value's count must equal what the counting
    // source works out.
    for (const auto& item : number::CountingCodeCountSource::seedItems()) {
        ASSERT_EQ(source.values(item), counting.values(item)) << item;
        for (const auto& value : counting.values(item))
            ASSERT_EQ(source.count(item, value), counting.count(item, value));
    }
}

}  // namespace
}  // namespace cf::data
