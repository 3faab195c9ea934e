// The game-rule update and the file download it goes through.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "app/draw_online_fixture.h"
#include "app/draw_update.h"
#include "app/file_download.h"
#include "app/game_rule_update.h"

namespace cf::app {
namespace {

using ::testing::ElementsAre;

// Adds a fake progress bar to DrawOnlineTest's server, client, dialogs and UI queue, for
// GameRuleUpdate and the FileDownload it uses.
class GameRuleUpdateTest : public test::DrawOnlineTest {
protected:
    test::FakeProgress bar_;

    // Serves the statements as the game's rule file and returns how many of them succeeded.
    int update(const std::string& statements) {
        server_.serve("/data/jxssc/LotRule.sql", statements);
        return updateFrom(server_.base());
    }
    // Returns -1 when start refuses. Otherwise it pumps the UI queue on the test thread until the
    // finish callback has given the success count.
    int updateFrom(const std::string& serverBase) {
        GameRuleUpdate rules(db_, folder_, client_, dialogs_, ui_);
        std::optional<int> succeeded;
        if (!rules.start(serverBase, bar_, [&](int n) { succeeded = n; })) return -1;
        ui_.runUntil([&] { return succeeded.has_value(); });
        return *succeeded;
    }
    // The download alone; nothing when it did not finish.
    std::optional<bool> download(const std::string& path, Progress* bar, bool reportError,
                                 const std::function<void(FileDownload&)>& meanwhile = {}) {
        // meanwhile runs after start and before the queue is pumped, so a test can act on a
        // download still in flight, as the cancel test does.
        FileDownload file(client_, dialogs_, ui_);
        std::optional<bool> downloaded;
        // The file is saved in dir_ under the same relative path as the request.
        file.start({server_.base() + path, dir_ / path, reportError}, bar, [&](bool ok) { downloaded = ok; });
        if (meanwhile) meanwhile(file);
        ui_.runUntil([&] { return downloaded.has_value(); });
        return downloaded;
    }
};

TEST_F(GameRuleUpdateTest, StatementsOnTheRuleTablesAreApplied) {
    // The UPDATE and INSERT on the rule tables succeed, but the DELETE on LotteryIssue is not
    // counted, giving 2.
    EXPECT_EQ(update("UPDATE LotteryRule SET Interval = 5 WHERE RuleID = 1\r\n"
                     "INSERT INTO BonusGrade VALUES (1, 4, '\xB2\xE2\xCA\xD4', 'AA*', '', 10)\r\n"
                     "DELETE FROM LotteryIssue\r\n"),
              2);
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"information", std::string(kGameRuleDone)}));
    EXPECT_EQ(db_.LoadGameInfo(1).rule->interval, 5);
    EXPECT_EQ(db_.ScalarText("SELECT GradeName FROM BonusGrade WHERE GradeID = 4", {}, ""), "测试");  // GBK file
    // The downloaded temporary file is removed once applied.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "~team.sql"));
}

TEST_F(GameRuleUpdateTest, AFileWhoseStatementsAllFail) {
    add("250120001", "123", "2025-01-20 09:08:00");
    // None of these three statements counts, so the result is 0. The failure warning is shown and
    // the stored draw keeps its result.
    EXPECT_EQ(update("DELETE FROM LotteryIssue\r\nDROP TABLE LotteryRule\r\nUPDATE Nothing SET a = 1\r\n"), 0);
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"warning", std::string(kGameRuleFailed)}));
    EXPECT_EQ(db_.ResultOf("250120001"), "123");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "~team.sql"));
}

TEST_F(GameRuleUpdateTest, AFailedDownloadReportsTheConnectionAndLeavesNoFile) {
    // A leftover ~team.sql from earlier is not applied when no rule file is served. It is deleted
    // and LotteryRule keeps its single row.
    test::writeBytes(dir_ / "~team.sql", "INSERT INTO LotteryRule (RuleID) VALUES (9)\r\n");
    EXPECT_EQ(updateFrom(server_.base()), 0);
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"information", std::string(kConnectFailed)}));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "~team.sql"));
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM LotteryRule"), 1);
}

TEST_F(GameRuleUpdateTest, DownloadFollowsTheBarOnlyWhenShown) {
    server_.serve("/f.bin", std::string(5000, 'x'));
    // The bar's maximum follows the 5000-byte body, and the bar is hidden when done.
    EXPECT_EQ(download("f.bin", &bar_, true), true);
    EXPECT_EQ(bar_.maximum, 5000);
    EXPECT_EQ(bar_.position, 0);  // back to 0 at the end
    EXPECT_FALSE(bar_.visible);
    // g.bin is not served. With no bar and reportError false, the failure shows no dialog.
    EXPECT_EQ(download("g.bin", nullptr, false), false);
    EXPECT_TRUE(dialogs_.shown.empty());
    // An empty server base makes start refuse and warn, so updateFrom returns -1.
    EXPECT_EQ(updateFrom(""), -1);
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"warning", noDrawServerMessage()}));
}

TEST_F(GameRuleUpdateTest, CancellingStopsTheDownloadAndKeepsNoFile) {
    // The body is held back for a minute, so waiting for the request and then cancelling lands
    // mid-download.
    server_.serveSlowly("/f.bin", std::string(5000, 'x'), std::chrono::minutes(1));
    const auto downloaded = download("f.bin", &bar_, true, [this](FileDownload& file) {
        server_.waitForRequest("/f.bin");
        file.cancel();
    });
    EXPECT_EQ(downloaded, false);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "f.bin"));
    EXPECT_TRUE(dialogs_.shown.empty()) << "a stopped download is not a connection failure";
    EXPECT_FALSE(bar_.visible);
}

}  // namespace
}  // namespace cf::app
