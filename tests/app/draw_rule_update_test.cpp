// The game-rule update and the file download it goes through.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/draw_online_fixture.h"
#include "app/file_download.h"
#include "app/game_rule_update.h"

namespace cf::app {
namespace {

using ::testing::ElementsAre;

class GameRuleUpdateTest : public test::DrawOnlineTest {
protected:
    test::FakeProgress bar_;

    int update(const std::string& statements) {
        server_.serve("/data/jxssc/LotRule.sql", statements);
        return updateGameRules(db_, folder_, server_.base(), client_, bar_, dialogs_);
    }
};

TEST_F(GameRuleUpdateTest, StatementsOnTheRuleTablesAreApplied) {
    EXPECT_EQ(update("UPDATE LotteryRule SET Interval = 5 WHERE RuleID = 1\r\n"
                     "INSERT INTO BonusGrade VALUES (1, 4, '\xB2\xE2\xCA\xD4', 'AA*', '', 10)\r\n"
                     "DELETE FROM LotteryIssue\r\n"),
              2);
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"information", std::string(kGameRuleDone)}));
    EXPECT_EQ(db_.LoadGameInfo(1).rule->interval, 5);
    EXPECT_EQ(db_.ScalarText("SELECT GradeName FROM BonusGrade WHERE GradeID = 4", {}, ""), "测试");  // GBK file
    EXPECT_FALSE(std::filesystem::exists(dir_ / "~team.sql"));
}

TEST_F(GameRuleUpdateTest, AFileWhoseStatementsAllFail) {
    add("250120001", "123", "2025-01-20 09:08:00");
    EXPECT_EQ(update("DELETE FROM LotteryIssue\r\nDROP TABLE LotteryRule\r\nUPDATE Nothing SET a = 1\r\n"), 0);
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"warning", std::string(kGameRuleFailed)}));
    EXPECT_EQ(db_.ResultOf("250120001"), "123");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "~team.sql"));
}

TEST_F(GameRuleUpdateTest, AFailedDownloadReportsTheConnectionAndLeavesNoFile) {
    test::writeBytes(dir_ / "~team.sql", "INSERT INTO LotteryRule (RuleID) VALUES (9)\r\n");
    EXPECT_EQ(updateGameRules(db_, folder_, server_.base(), client_, bar_, dialogs_), 0);
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"information", std::string(kConnectFailed)}));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "~team.sql"));
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM LotteryRule"), 1);
}

TEST_F(GameRuleUpdateTest, DownloadFollowsTheBarOnlyWhenShown) {
    server_.serve("/f.bin", std::string(5000, 'x'));
    EXPECT_TRUE(downloadFile(client_, server_.base() + "f.bin", dir_ / "f.bin", &bar_, dialogs_, true));
    EXPECT_EQ(bar_.maximum, 5000);
    EXPECT_EQ(bar_.position, 0);  // back to 0 at the end
    EXPECT_GT(bar_.pumps, 0);
    EXPECT_FALSE(downloadFile(client_, server_.base() + "g.bin", dir_ / "g.bin", nullptr, dialogs_, false));
    EXPECT_TRUE(dialogs_.shown.empty());
    EXPECT_EQ(updateGameRules(db_, folder_, "", client_, bar_, dialogs_), 0);
}

TEST_F(GameRuleUpdateTest, CancellingStopsTheDownloadAndKeepsNoFile) {
    server_.serve("/f.bin", std::string(8 << 20, 'x'));
    bar_.cancelAt = 1;
    EXPECT_FALSE(downloadFile(client_, server_.base() + "f.bin", dir_ / "f.bin", &bar_, dialogs_, true));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "f.bin"));
    EXPECT_TRUE(dialogs_.shown.empty()) << "a stopped download is not a connection failure";
    EXPECT_FALSE(bar_.visible);
}

}  // namespace
}  // namespace cf::app
