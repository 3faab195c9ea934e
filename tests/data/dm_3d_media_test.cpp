// The media recommendation table FL_MediaCommend.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/dm_3d.h"
#include "data/draw_test_db.h"

namespace cf::data {
namespace {

using ::testing::UnorderedElementsAre;

class MediaTableTest : public test::DrawDbTest {
protected:
    // Reads "Commend/FsCount" of the game-1 row for the issue and name, or "no row" when there is
    // none.
    std::string commend(const std::string& issue, const std::string& name) {
        return db_.ScalarText("SELECT Commend || '/' || FsCount FROM FL_MediaCommend WHERE LotID = 1 AND "
                              "LotIssue = ?1 AND MediaName = ?2",
                              {issue, name}, "no row");
    }
    int rows() { return db_.ScalarInt("SELECT COUNT(*) FROM FL_MediaCommend"); }
};

TEST_F(MediaTableTest, SaveMediaInsertsThenReplacesTheRowOfGameIssueAndName) {
    // The name holds a quote to show that texts are bound, not spliced into the SQL. The first
    // number is stored as FsCount and the second as the game.
    ASSERT_TRUE(db_.SaveMedia("甲's", "250101001", 36, 1, "0123,456,789"));
    EXPECT_EQ(commend("250101001", "甲's"), "0123,456,789/36");
    // Saving again for the same game, issue and name replaces the row: the text and count change
    // and the row count stays 1.
    ASSERT_TRUE(db_.SaveMedia("甲's", "250101001", 1, 1, "1,4,7"));
    EXPECT_EQ(commend("250101001", "甲's"), "1,4,7/1");
    EXPECT_EQ(rows(), 1);
    // Another issue, or the same issue in game 2, adds a row without touching the game-1 row of
    // that issue.
    ASSERT_TRUE(db_.SaveMedia("甲's", "250101002", 1, 1, "2,5,8"));
    ASSERT_TRUE(db_.SaveMedia("甲's", "250101001", 1, 2, "3,6,9"));
    EXPECT_EQ(commend("250101001", "甲's"), "1,4,7/1");
    EXPECT_EQ(rows(), 3);
}

TEST_F(MediaTableTest, MediaNamesOnceEachOfTheCurrentGame) {
    for (const auto& [name, issue, game] : {std::tuple{"甲", "250101001", 1}, {"甲", "250101002", 1},
                                            {"乙", "250101001", 1}, {"丙", "250101001", 2}}) {
        ASSERT_TRUE(db_.SaveMedia(name, issue, 1, game, "1,2,3"));
    }
    // Each name appears once, and 丙 is left out because it is only saved for game 2, not for game
    // 1 that the database was opened with.
    EXPECT_THAT(db_.MediaNames(), UnorderedElementsAre("甲", "乙"));
}

class MediaMatchesTest : public MediaTableTest {
protected:
    // Issue 001 is drawn as 147 and issue 002 is undrawn. Issue 003 has media rows but no draw
    // row, and one row belongs to game 2. Issue 002's rows are preset to 7 so the test can see
    // whether they are rewritten.
    void SetUp() override {
        add("250101001", "147", "2025-01-01 09:08:00");
        add("250101002", "", "2025-01-01 09:18:00");
        ASSERT_TRUE(db_.SaveMedia("A", "250101001", 36, 1, "0123,456,789"));
        ASSERT_TRUE(db_.SaveMedia("B", "250101001", 27, 1, "147,258,369"));
        ASSERT_TRUE(db_.SaveMedia("A", "250101002", 36, 1, "0123,456,789"));
        ASSERT_TRUE(db_.SaveMedia("A", "250101003", 36, 1, "0123,456,789"));
        ASSERT_TRUE(db_.SaveMedia("A", "250101001", 36, 2, "0123,456,789"));
        ASSERT_TRUE(db_.ExecCommand("UPDATE FL_MediaCommend SET MatchNum = 7 WHERE LotIssue = '250101002'"));
    }
};

TEST_F(MediaMatchesTest, DrawnIssuesGetTheirHitsAndUndrawnOnesKeepTheirs) {
    std::vector<std::pair<int, int>> steps;
    // The step is called once for each game-1 media row with rows done and the total, here 1/4 to
    // 4/4.
    EXPECT_TRUE(db_.UpdateMediaMatches(1, [&](int done, int total) {
        steps.emplace_back(done, total);
        return true;
    }));
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    // Against 147, A's groups 0123,456,789 score 3 and B's 147,258,369 score 1.
    EXPECT_EQ(db_.MediaMatchNum("250101001", "A"), 3);
    EXPECT_EQ(db_.MediaMatchNum("250101001", "B"), 1);
    EXPECT_EQ(db_.MediaMatchNum("250101002", "A"), 7);
    // Saved but not counted: no draw row for the issue.
    EXPECT_EQ(db_.MediaMatchNum("250101003", "A"), 0);
    // An issue with no row reads kNoMediaRow, and an unknown name on a saved issue reads -10.
    EXPECT_EQ(db_.MediaMatchNum("250101004", "A"), kNoMediaRow);
    EXPECT_EQ(db_.MediaMatchNum("250101001", "C"), -10);
    // The other game's row is not touched.
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM FL_MediaCommend WHERE LotID = 2 AND MatchNum IS NULL"), 1);
}

TEST_F(MediaMatchesTest, StopsWhenTheStepSaysSo) {
    // The step returns false after the first row. Stopping still reports true, and only the first
    // row (A on 001) was counted.
    EXPECT_TRUE(db_.UpdateMediaMatches(1, [](int done, int) { return done < 1; }));
    // Rows go by issue and name: only the first was counted.
    EXPECT_EQ(db_.MediaMatchNum("250101001", "A"), 3);
    EXPECT_EQ(db_.MediaMatchNum("250101001", "B"), 0);
}

}  // namespace
}  // namespace cf::data
