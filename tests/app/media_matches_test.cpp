/*
 * Tests updateMediaMatches under a fake progress window. Setup stores one draw and three
 * recommendations that all match it in three places. The tests check that one pump happens per
 * row, that cancelling stops early, and that the window is hidden at the end.
 */
#include "app/media_matches.h"

#include <gtest/gtest.h>

#include "data/draw_test_db.h"
#include "support/fake_dialogs.h"

namespace cf::app {
namespace {

class MediaMatchesProgress : public test::DrawDbTest {
protected:
    test::FakeProgress progress_;

    void SetUp() override {
        add("250101001", "147", "2025-01-01 09:08:00");
        for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(db_.SaveMedia(name, "250101001", 36, 1, "0123,456,789"));
    }
    // Drawn 147 against "0123,456,789" matches 1, 4 and 7, one in each place, hence MatchNum 3.
    int counted() { return db_.ScalarInt("SELECT COUNT(*) FROM FL_MediaCommend WHERE MatchNum = 3"); }
};

TEST_F(MediaMatchesProgress, CountsEveryRowUnderTheProgressWindow) {
    ASSERT_TRUE(updateMediaMatches(db_, progress_).ok());
    EXPECT_EQ(counted(), 3);
    EXPECT_EQ(progress_.texts, std::vector<std::string>{"正在进行媒体数据统计，请稍等..."});
    EXPECT_EQ(progress_.maximum, 3);
    EXPECT_EQ(progress_.position, 3);
    EXPECT_EQ(progress_.pumps, 3);
    EXPECT_FALSE(progress_.visible);
}

TEST_F(MediaMatchesProgress, CancelStopsAfterTheCurrentRow) {
    // Cancelling at the second step leaves the third row uncounted.
    progress_.cancelAt = 2;
    ASSERT_TRUE(updateMediaMatches(db_, progress_).ok());
    EXPECT_EQ(counted(), 2);
    EXPECT_FALSE(progress_.visible);
}

}  // namespace
}  // namespace cf::app
