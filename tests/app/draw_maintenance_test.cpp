/*
 * Drives DrawMaintenance against a test draw database, a TKjInfo history and fake dialogs. add and
 * save check the sale first, then the result and the issue; each refusal shows one warning and
 * writes nothing. deleteCurrent removes the current row without asking, while clear asks and
 * touches only game 1. Export and import go through queued file-dialog answers, and close reloads
 * the history.
 */
#include "app/draw_maintenance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/file_chooser.h"
#include "data/draw_test_db.h"
#include "support/fake_dialogs.h"

namespace cf::app {
namespace {

using Shown = test::FakeDialogs::Shown;
using Outcome = DrawMaintenance::Outcome;

class DrawMaintenanceTest : public test::DrawDbTest {
protected:
    data::TKjInfo history_{db_};
    test::FakeDialogs dialogs_;

    // The time carries the date 1899-12-30, so only its clock part is used. Joined with the
    // 2025-01-20 date it becomes the stored start time 2025-01-20 09:08, as currentDraw shows
    // below.
    static DrawEntry entry(const std::string& issue, const std::string& result, const std::string& sale = "0") {
        return {issue, {2025, 1, 20}, {1899, 12, 30, 9, 8, 0}, result, sale};
    }
    // Queues one answer for the next file dialog. A dialog with nothing queued behaves as
    // cancelled, like the first export below.
    void chooseFile(const std::filesystem::path& file) { dialogs_.files.push_back(FileDialogAnswer{file, 0}); }
};

TEST_F(DrawMaintenanceTest, AddChecksTheSaleAndRefusesAnExistingIssue) {
    DrawMaintenance maintenance(db_, history_, dialogs_);
    EXPECT_EQ(maintenance.gameName(), "江西时时彩");
    EXPECT_EQ(maintenance.currentRow(), -1);
    // A fraction, empty text, letters and trailing letters all fail the integer check. "-5" then
    // passes, so a negative sale is accepted.
    for (const char* sale : {"1.5", "", "abc", "12x"})
        EXPECT_EQ(maintenance.add(entry("250120001", "123", sale)), Outcome::SaleNotInteger) << sale;
    EXPECT_EQ(maintenance.add(entry("250120001", "123", "-5")), Outcome::Done);
    // The issue already exists, so add fails with kDrawAddFailed and the first result 123 stays.
    EXPECT_EQ(maintenance.add(entry("250120001", "999")), Outcome::Failed);
    EXPECT_THAT(dialogs_.shown, ::testing::ElementsAre(Shown{"warning", std::string(kSaleNotInteger)},
                                                       Shown{"warning", std::string(kSaleNotInteger)},
                                                       Shown{"warning", std::string(kSaleNotInteger)},
                                                       Shown{"warning", std::string(kSaleNotInteger)},
                                                       Shown{"warning", std::string(kDrawAddFailed)}));
    EXPECT_EQ(db_.ResultOf("250120001"), "123");
    ASSERT_EQ(maintenance.table().rowCount(), 1);
    const auto shown = maintenance.currentDraw();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->issue, "250120001");
    EXPECT_EQ(shown->startTime, (base::DateTime{2025, 1, 20, 9, 8, 0}));
    EXPECT_EQ(shown->result, "123");
}

TEST_F(DrawMaintenanceTest, SaveCorrectsAnIssueAndIgnoresAMissingOne) {
    add("250120001", "123", "2025-01-20 09:08:00");
    DrawMaintenance maintenance(db_, history_, dialogs_);
    auto corrected = entry("250120001", "456");
    corrected.time = {1899, 12, 30, 9, 10, 0};
    EXPECT_EQ(maintenance.save(corrected), Outcome::Done);
    EXPECT_EQ(db_.ResultOf("250120001"), "456");
    EXPECT_EQ(db_.IssueDate(1, "250120001", {}), (base::DateTime{2025, 1, 20, 9, 10, 0}));
    EXPECT_EQ(maintenance.save(entry("250120009", "789")), Outcome::Done);
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM LotteryIssue"), 1);
    EXPECT_EQ(maintenance.save(entry("250120001", "000", "x")), Outcome::SaleNotInteger);
    EXPECT_EQ(db_.ResultOf("250120001"), "456");
    EXPECT_THAT(dialogs_.shown, ::testing::ElementsAre(Shown{"warning", std::string(kSaleNotInteger)}));
}

TEST_F(DrawMaintenanceTest, AddAndSaveRefuseWhatIsNoDrawAndSayWhy) {
    add("250120001", "123", "2025-01-20 09:08:00");
    DrawMaintenance maintenance(db_, history_, dialogs_);
    // By this message, issue 250121002 belongs to 2025-01-21, while every entry below is dated
    // 2025-01-20. The refusal names both days.
    const std::string dayMessage = "对不起，彩票期号 250121002 是 2025-01-21 的期号，与开奖日期 2025-01-20 不符！";
    const struct {
        const char* issue;
        const char* result;
        Outcome outcome;
        std::string message;
    } cases[] = {
        {"250120002", "12a", Outcome::ResultRefused, std::string(kDrawResultForm)},
        {"250120002", "1234", Outcome::ResultRefused, std::string(kDrawResultForm)},
        {"250121002", "123", Outcome::IssueRefused, dayMessage},
        {"250120-002", "123", Outcome::IssueRefused, std::string(kDrawIssueForm)},
        {"", "123", Outcome::IssueRefused, std::string(kDrawIssueForm)},
    };
    // Both add and save run every case through a member-function pointer, so they apply the same
    // checks. Clearing the list first shows that each case yields exactly one warning.
    for (const auto action : {&DrawMaintenance::add, &DrawMaintenance::save}) {
        for (const auto& c : cases) {
            dialogs_.shown.clear();
            EXPECT_EQ((maintenance.*action)(entry(c.issue, c.result)), c.outcome) << c.issue << " " << c.result;
            EXPECT_THAT(dialogs_.shown, ::testing::ElementsAre(Shown{"warning", c.message}));
        }
    }
    // The sale is checked first, as ever; nothing was written.
    dialogs_.shown.clear();
    EXPECT_EQ(maintenance.save(entry("250120001", "12a", "x")), Outcome::SaleNotInteger);
    EXPECT_THAT(dialogs_.shown, ::testing::ElementsAre(Shown{"warning", std::string(kSaleNotInteger)}));
    EXPECT_EQ(db_.AllIssues(), std::vector<std::string>{"250120001"});
    EXPECT_EQ(db_.ResultOf("250120001"), "123");
    // A draw without a result yet is a draw.
    EXPECT_EQ(maintenance.add(entry("250120002", "")), Outcome::Done);
}

TEST_F(DrawMaintenanceTest, DeleteTakesTheCurrentRowWithoutAskingAndKeepsThePosition) {
    // Deleting from an empty table does nothing and shows no dialog.
    DrawMaintenance empty(db_, history_, dialogs_);
    empty.deleteCurrent();
    add(day("2025-01-20", 3));
    DrawMaintenance maintenance(db_, history_, dialogs_);
    maintenance.setCurrentRow(2);  // newest first: the oldest, 001
    maintenance.deleteCurrent();
    EXPECT_EQ(db_.AllIssues(), (std::vector<std::string>{"250120003", "250120002"}));
    // Two rows remain, so the old position 2 is past the end and the current row becomes 1.
    EXPECT_EQ(maintenance.currentRow(), 1);  // fewer rows: the last
    maintenance.setCurrentRow(0);
    maintenance.deleteCurrent();
    // Row 0, issue 003, is gone and 002 moves up into the same position.
    EXPECT_EQ(maintenance.currentDraw()->issue, "250120002");
    EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(DrawMaintenanceTest, ClearAsksAndDeletesOnlyThisGame) {
    add(day("2025-01-20", 3));
    add("250120009", "999", "2025-01-20 10:00:00", 2);
    DrawMaintenance maintenance(db_, history_, dialogs_);
    // With no answer queued the question counts as No, so all three draws stay.
    maintenance.clear();
    EXPECT_EQ(db_.AllIssues().size(), 3u);
    dialogs_.answers.push_back(true);
    maintenance.clear();
    EXPECT_TRUE(db_.AllIssues().empty());
    EXPECT_EQ(maintenance.currentRow(), -1);
    // Game 2's draw survives the clear of game 1.
    EXPECT_EQ(db_.LatestIssue(2), "250120009");
    const Shown question{"question",
                         "确实要删除 [江西时时彩] 全部彩票期号和开奖数据吗？\r\n数据删除后将无法恢复，请谨慎使用！"};
    EXPECT_THAT(dialogs_.shown, ::testing::ElementsAre(question, question));
}

TEST_F(DrawMaintenanceTest, ExportAndImportThroughTheFileDialogs) {
    add(day("2025-01-20", 4));
    DrawMaintenance maintenance(db_, history_, dialogs_);
    maintenance.exportRecords();  // cancelled
    // The chosen name has no extension; the export adds .txt, as the existence check below shows.
    chooseFile(dir_ / "draws");
    maintenance.exportRecords();
    ASSERT_EQ(dialogs_.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs_.fileRequests[1].proposedName, "江西时时彩开奖记录.txt");
    ASSERT_EQ(dialogs_.fileRequests[1].types.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "draws.txt"));
    chooseFile(dir_ / "draws.txt");  // exists: the overwrite question, answered No
    maintenance.exportRecords();

    chooseFile(dir_ / "draws.txt");
    // The table already holds the same four draws, so this import counts 0. After DeleteGameDraws
    // the same file imports all 4.
    maintenance.importRecords();
    ASSERT_TRUE(db_.DeleteGameDraws(1));
    chooseFile(dir_ / "draws.txt");
    maintenance.importRecords();
    EXPECT_EQ(maintenance.table().rowCount(), 4);
    // The import dialog offers two file types, while the export dialog offers one.
    EXPECT_EQ(dialogs_.fileRequests.back().types.size(), 2u);
    EXPECT_THAT(dialogs_.shown, ::testing::ElementsAre(
                                    Shown{"information", "开奖记录导出完毕，本次共成功保存 4 条记录！"},
                                    Shown{"question", std::string(kOverwriteQuestion) + (dir_ / "draws.txt").string()},
                                    Shown{"information", "开奖记录导入完毕，本次共成功导入 0 条记录！"},
                                    Shown{"information", "开奖记录导入完毕，本次共成功导入 4 条记录！"}));
}

TEST_F(DrawMaintenanceTest, ClosingReloadsTheHistory) {
    DrawMaintenance maintenance(db_, history_, dialogs_);
    ASSERT_EQ(maintenance.add(entry("250120001", "123")), Outcome::Done);
    // add writes to the database, but the history keeps its old count until close reloads it.
    EXPECT_EQ(history_.Count(), 0);
    ASSERT_TRUE(maintenance.close());
    EXPECT_EQ(history_.Count(), 1);
}

}  // namespace
}  // namespace cf::app
