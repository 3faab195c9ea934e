/*
 * Tests the draw database: its seed data, how issue and result queries order rows, how draws are
 * saved and refused, how dates come from start times or from issue texts, and which table writes
 * it allows. Most tests use DrawDbTest's fresh database for game 1. YearTurnTest fills it across
 * the year turn, where an issue's text order and its time order disagree. The last tests reopen a
 * file and check the start-time and result helpers.
 */
#include "data/dm_3d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/number/code.h"
#include "core/number/miss_total.h"
#include "data/draw_test_db.h"
#include "data/kj_info.h"

namespace cf::data {
namespace {

using ::testing::ElementsAre;

class Tdm3DTest : public test::DrawDbTest {};

// A new database is seeded with game 1, its rule with three digits per code, three bonus grades
// and the stored code counts. Game 2 has no rule.
TEST_F(Tdm3DTest, NewDatabaseHoldsTheGameItsRuleAndTheCodeCounts) {
    const GameInfo info = db_.LoadGameInfo(1);
    EXPECT_EQ(info.lotteryName, "江西时时彩");
    ASSERT_TRUE(info.rule);
    EXPECT_EQ(info.rule->codeCount, 3);
    EXPECT_EQ(db_.GameName(1), "江西时时彩");
    EXPECT_FALSE(db_.LoadGameInfo(2).rule);
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM BonusGrade WHERE ResultID = 1"), 3);
    // Stored order, not text order.
    const auto sums = db_.CodeCountValues("和数值");
    ASSERT_EQ(sums.size(), 28u);
    // Stored order puts "10" at index 10; text order would put it after "1".
    EXPECT_EQ(sums[2], "2");
    EXPECT_EQ(sums[10], "10");
    EXPECT_EQ(db_.CodeCountOf("和数值", "10"), 63);
    EXPECT_EQ(db_.CodeCountOf("连号类型", "不连"), 520);
    // A value absent from the table gives no count rather than 0.
    EXPECT_FALSE(db_.CodeCountOf("和数值", "28"));
    EXPECT_EQ(db_.ScalarInt("PRAGMA user_version"), 1);
}

TEST_F(Tdm3DTest, AGameWithoutDraws) {
    // On an empty game every query gives an empty text, an empty list or no date, and the history
    // loads with no draws.
    EXPECT_EQ(db_.LatestIssue(1), "");
    EXPECT_EQ(db_.LatestResultBefore("250101001"), "");
    EXPECT_EQ(db_.NewestResult(), "");
    EXPECT_TRUE(db_.AllIssues().empty());
    EXPECT_FALSE(db_.LatestDrawDate(1));
    TKjInfo history(db_);
    ASSERT_TRUE(history.Load());
    EXPECT_EQ(history.Count(), 0);
}

// The turn of 2009 to 2010: issues of 2009 have eight characters and compare
// greater than those of 2010; the order by start time is unaffected.
class YearTurnTest : public test::DrawDbTest {
protected:
    // Issue 100101002 has no result, so the tests can show which queries skip undrawn rows.
    void SetUp() override {
        add({{"91231083", "123", "", "2009-12-31 22:48:00"},
             {"91231084", "456", "", "2009-12-31 22:58:00"},
             {"100101001", "789", "", "2010-01-01 09:08:00"},
             {"100101002", "", "", "2010-01-01 09:18:00"},
             {"100101003", "135", "", "2010-01-01 09:28:00"}});
    }
};

TEST_F(YearTurnTest, IssuesCompareAsTexts) {
    // The issues that come before are picked by text, and the newest drawn one among them by start
    // time. Before 100101003 that is 100101001, since 002 is undrawn.
    EXPECT_EQ(db_.LatestResultBefore("100101003"), "789");
    EXPECT_EQ(db_.LatestResultBefore("100101001"), "");    // 2009 is not before 2010
    EXPECT_EQ(db_.LatestResultBefore("91231084"), "135");  // but 2010 is before 2009
    // The largest issue text is the 2009 one, though 2010 draws are newer.
    EXPECT_EQ(db_.LatestIssue(1), "91231084");
    // Issues up to 91231083 by text, listed newest first by time; 91231084 is left out.
    EXPECT_THAT(db_.IssuesUpTo("91231083"), ElementsAre("100101003", "100101002", "100101001", "91231083"));
    EXPECT_THAT(db_.AllIssues(), ElementsAre("100101003", "100101002", "100101001", "91231084", "91231083"));
}

TEST_F(YearTurnTest, PositionalQueriesWalkNewestFirst) {
    // Compared as text, 99999999 is greater than 91231084, and every "1…" issue is smaller.
    const std::string all = "99999999";  // after every issue of both years
    EXPECT_EQ(db_.NthIssueBefore(all, 0), "100101003");
    EXPECT_EQ(db_.NthIssueBefore(all, 1), "100101001");  // undrawn 002 is skipped
    EXPECT_EQ(db_.NthIssueBefore(all, 3), "91231083");
    EXPECT_EQ(db_.NthIssueBefore(all, 4), "");
    // Drawn rows only, newest first: 135, 789, 456.
    EXPECT_EQ(db_.NthResultBefore(all, 2), "456");
    EXPECT_THAT(db_.TopResultsBefore(all, 3), ElementsAre("135", "", "789"));  // undrawn rows count
    EXPECT_THAT(db_.IssueResultLines(all, 2), ElementsAre("100101003-135", "100101001-789"));
    // Step 0 is the issue itself, undrawn here, so it gives an empty result; step 1 goes back to
    // 789.
    EXPECT_EQ(db_.ResultAtOrBefore(1, "100101002", 0), "");
    EXPECT_EQ(db_.ResultAtOrBefore(1, "100101002", 1), "789");
    EXPECT_EQ(db_.ResultOf("100101001"), "789");
    EXPECT_EQ(db_.ResultOf("100101002"), "");
    EXPECT_EQ(db_.NewestResult(), "135");
}

TEST_F(YearTurnTest, DigitMissTotalAgreesWithTheHistory) {
    TKjInfo history(db_);
    ASSERT_TRUE(history.Load());
    // At several cutoffs on both sides of the year turn, the database's miss total for every code
    // must equal MissTotal computed from the loaded draws.
    for (const char* issue : {"99999999", "100101003", "91231084", "100101001"}) {
        const number::IndicatorContext ctx{issue, "", history.Draws(), 1};
        for (const auto& code : number::allCodes())
            ASSERT_EQ(db_.DigitMissTotal(code, issue), number::MissTotal("数字遗漏总值", issue, code, "YYY", ctx))
                << issue << " " << code;
    }
}

TEST_F(YearTurnTest, DatesOfIssuesAndDraws) {
    const base::DateTime today{2024, 5, 6};
    EXPECT_EQ(db_.IssueDate(1, "100101001", today), (base::DateTime{2010, 1, 1, 9, 8, 0}));
    // An issue without a row falls back to the date passed in.
    EXPECT_EQ(db_.IssueDate(1, "100101009", today), today);
    ASSERT_TRUE(db_.ExecCommand("INSERT INTO LotteryIssue (LotteryID, Issue) VALUES (1, ?1), (1, ?2)",
                                {"70120012", "100120012"}));
    // Rows without a start time take their date from the issue text, in both the eight- and
    // nine-character forms.
    EXPECT_EQ(db_.IssueDate(1, "70120012", today), (base::DateTime{2007, 1, 20}));
    EXPECT_EQ(db_.IssueDate(1, "100120012", today), (base::DateTime{2010, 1, 20}));
    // The newest draw's day with the time dropped. The two rows just inserted, with neither result
    // nor start time, leave it at 2010-01-01.
    EXPECT_EQ(db_.LatestDrawDate(1), (base::DateTime{2010, 1, 1}));
}

TEST_F(Tdm3DTest, SaveDrawInsertsOrUpdates) {
    EXPECT_TRUE(db_.SaveDraw(1, "250101001", "2025-01-01 09:08:00", "123"));
    // The same game and issue updates the result and the start time instead of adding a row.
    EXPECT_TRUE(db_.SaveDraw(1, "250101001", "2025-01-01 09:09:00", "321"));
    EXPECT_EQ(db_.ResultOf("250101001"), "321");
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM LotteryIssue"), 1);
    EXPECT_EQ(db_.IssueDate(1, "250101001", {}), (base::DateTime{2025, 1, 1, 9, 9, 0}));
    // A time that is no date and time is refused, not stored.
    EXPECT_FALSE(db_.SaveDraw(1, "250101002", "2025-13-01 09:08:00", "123"));
    EXPECT_FALSE(db_.SaveDraw(1, "250101001", "soon", "999"));
    EXPECT_EQ(db_.ResultOf("250101001"), "321");
}

TEST_F(Tdm3DTest, GamesAreApartAndDrawsOfOneTimeGoByIssue) {
    add("250101002", "222", "2025-01-01 00:00:00");
    add("250101001", "111", "2025-01-01 00:00:00");
    add("250101003", "333", "2025-01-01 00:00:00");
    add("250101004", "444", "2025-01-01 00:00:00", 2);
    // Draws with the same start time go by issue, and game 2's draw is not listed.
    EXPECT_THAT(db_.AllIssues(), ElementsAre("250101003", "250101002", "250101001"));
    EXPECT_EQ(db_.LatestResultBefore("250101003"), "222");
    EXPECT_EQ(db_.LatestIssue(2), "250101004");
    TKjInfo history(db_);
    ASSERT_TRUE(history.Load());
    ASSERT_EQ(history.Count(), 3);
    // The loaded history runs oldest first.
    EXPECT_EQ(history.Draws()[0].issue, "250101001");
}

// The whole-table reads take the rows as stored and order them themselves.
TEST_F(Tdm3DTest, WholeTableReadsComeInTimeOrder) {
    add("250101003", "333", "2025-01-01 09:28:00");
    add("250101001", "111", "2025-01-01 09:08:00");
    add("250101002", "", "2025-01-01 09:18:00");
    add("250101004", "444", "2025-01-01 09:08:00", 2);
    add("241231084", "999", "2024-12-31 23:58:00");
    // Keeps only the issue of each row, in the order it came.
    const auto issuesOf = [](const auto& rows) {
        std::vector<std::string> issues;
        for (const auto& row : rows) issues.push_back(row.issue);
        return issues;
    };
    // Ascending by time, including undrawn rows; the December issue comes first because it is
    // earliest.
    EXPECT_THAT(issuesOf(*db_.GameDraws(1)), ElementsAre("241231084", "250101001", "250101002", "250101003"));
    // The issue argument is an inclusive upper limit.
    EXPECT_THAT(issuesOf(*db_.GameDraws(1, "250101002")), ElementsAre("241231084", "250101001", "250101002"));
    EXPECT_THAT(issuesOf(*db_.DrawnRecords(1)), ElementsAre("241231084", "250101001", "250101003"));
}

TEST_F(Tdm3DTest, DeleteAllTakesOnlyTheDatabasesOwnTables) {
    ASSERT_TRUE(db_.ExecCommand("INSERT INTO tmp_ShotQueryResult VALUES (1, '123', '直选', 1, 1000)"));
    // Table names match without regard to case.
    EXPECT_TRUE(db_.DeleteAll("tmp_shotqueryresult"));
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM tmp_ShotQueryResult"), 0);
    // Text that is not exactly one of the database's own tables is refused, including the schema
    // table, and nothing else is deleted.
    EXPECT_FALSE(db_.DeleteAll("LotteryIssue; DROP TABLE LotteryInfo"));
    EXPECT_FALSE(db_.DeleteAll("sqlite_master"));
    EXPECT_EQ(db_.GameName(1), "江西时时彩");
}

TEST_F(Tdm3DTest, DownloadedStatementsMayOnlyWriteTheScopeTables) {
    add("250101001", "123", "2025-01-01 09:08:00");
    const WriteScope scope{{"LotteryInfo", "LotteryRule", "BonusGrade"}};
    const std::vector<std::string> allowed{
        "INSERT INTO LotteryRule (RuleID, RuleName) VALUES (2, '二星')",
        "update BonusGrade set GradeBouns = 900 where ResultID = 1 and GradeID = 1;",
        "DELETE FROM LotteryInfo WHERE LotteryID = 7",
    };
    const std::vector<std::string> refused{
        "DELETE FROM LotteryIssue",
        "DROP TABLE LotteryIssue",
        "UPDATE LotteryIssue SET Result = '999'",
        "SELECT * FROM LotteryRule",
        "INSERT INTO LotteryRule (RuleID, RuleName) SELECT 3, Issue FROM LotteryIssue",
        "INSERT INTO LotteryRule (RuleID) VALUES (4); DELETE FROM LotteryIssue",
        "PRAGMA user_version = 0",
        "ATTACH DATABASE 'x.db' AS x",
        "CREATE TABLE x (a)",
        "BEGIN",
        "UPDATE LotteryRule SET RuleName = upper(RuleName)",
        "",
        "not sql at all",
    };
    std::vector<std::string> all = refused;
    // The allowed statements are placed among the refused ones, so a refused statement does not
    // stop the ones after it.
    all.insert(all.begin() + 3, allowed.begin(), allowed.end());
    // Three statements run. The DELETE for game 7 removes nothing but still counts, so the result
    // counts statements run, not rows changed.
    EXPECT_EQ(db_.ExecStatements(all, scope), 3);
    EXPECT_EQ(db_.ScalarInt("SELECT GradeBouns FROM BonusGrade WHERE GradeID = 1"), 900);
    // The seeded rule plus the one inserted; the refused INSERT…SELECT and the two-statement
    // INSERT added none.
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM LotteryRule"), 2);
    EXPECT_EQ(db_.ResultOf("250101001"), "123");
    EXPECT_EQ(db_.ScalarInt("PRAGMA user_version"), 1);
    // A missing file runs nothing.
    EXPECT_EQ(db_.ExecStatementFile(dir_ / "missing.sql", scope), 0);
}

TEST(Tdm3DFile, ReopeningKeepsTheDrawsAndANewerFileIsRefused) {
    test::TempDir dir;
    // Through a ProgramFolder the database lives at Data/sschmx.db inside the folder.
    const base::ProgramFolder folder(dir.path());
    {
        Tdm3D db(folder, 1);
        ASSERT_TRUE(db.InsertDraw(1, "250101001", "2025-01-01 09:08:00", "123"));
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "Data" / "sschmx.db"));
    {
        Tdm3D db(folder, 1);
        EXPECT_EQ(db.ResultOf("250101001"), "123");
        // A stored schema version above the one this code writes (1) makes the next open throw.
        ASSERT_TRUE(db.ExecCommand("PRAGMA user_version = 99"));
    }
    EXPECT_THROW(Tdm3D(folder, 1), DatabaseError);
}

TEST(Tdm3DText, CanonicalStartTimesAndResults) {
    // Fields are padded to two digits, blanks around the text are trimmed, and a date alone gets
    // 00:00:00.
    EXPECT_EQ(canonicalStartTime("2007-1-2 9:08:00"), "2007-01-02 09:08:00");
    EXPECT_EQ(canonicalStartTime(" 2007-01-20 "), "2007-01-20 00:00:00");
    EXPECT_FALSE(canonicalStartTime("0"));
    // Impossible dates such as 30 February are refused, as is text that is no date.
    EXPECT_FALSE(canonicalStartTime("2007-02-30"));
    // The digits of a result are joined by single blanks, and an empty result stays empty.
    EXPECT_EQ(formatResult("123"), "1 2 3");
    EXPECT_EQ(formatResult(""), "");
}

}  // namespace
}  // namespace cf::data
