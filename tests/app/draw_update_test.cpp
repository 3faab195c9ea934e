/*
 * Runs DrawUpdate against a local feed server with fake progress bars and a detail-line callback.
 * A worker fetches one document per day of the range. The detail lines, storing and the outcome
 * reach the UI queue, which the test thread pumps. Old draws are trimmed when the keep option
 * asks, and the history is reloaded. Further tests cover refusing without a server, stopping, and
 * destroying the update mid-fetch, plus the date-range presets and the keep option's ini key.
 */
#include "app/draw_update.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "app/config_keys.h"
#include "app/draw_online_fixture.h"

namespace cf::app {
namespace {

using ::testing::ElementsAre;

class DrawUpdateTest : public test::DrawOnlineTest {
protected:
    data::TKjInfo history_{db_};
    test::FakeProgress total_, day_;
    std::vector<std::string> details_;
    std::vector<std::thread::id> detailThreads_;
    // Records the thread of every detail line, so the first test can check they all ran on the
    // test thread.
    DrawUpdateView view_{total_, day_, [this](const std::string& line) {
                             details_.push_back(line);
                             detailThreads_.push_back(std::this_thread::get_id());
                         }};
    // Held in an optional so a test can destroy the update while a fetch is under way;
    // std::in_place builds it from these arguments.
    std::optional<DrawUpdate> update_{std::in_place, db_, history_, client_, dialogs_, ui_};
    std::optional<DrawUpdateOutcome> outcome_;

    void start(base::DateTime begin, base::DateTime end, KeepOption keep = {}) {
        ASSERT_TRUE(update_->start({{begin, end}, server_.base(), keep}, view_,
                                   [this](const DrawUpdateOutcome& outcome) { outcome_ = outcome; }));
    }
    void finish() {
        // Pumps the UI queue until the outcome callback has run, then checks that the update no
        // longer reports running.
        ui_.runUntil([this] { return outcome_.has_value(); });
        EXPECT_FALSE(update_->running());
    }
    DrawUpdateOutcome run(base::DateTime begin, base::DateTime end, KeepOption keep = {}) {
        start(begin, end, keep);
        finish();
        return *outcome_;
    }
};

TEST_F(DrawUpdateTest, GoodMissingMalformedAndForeignDays) {
    server_.serveDay("20250120", test::feedDocument({{"250120001", "12345", "2025-01-20", "09:08"},
                                                     {"250120002", "67890", "2025-01-20", "09:18"},
                                                     {"250120003", "123", "2025-01-20", "09:28"}}));
    server_.serveDay("20250122", "<data><row qh=\"250122001\"");
    server_.serveDay("20250123", "<html><body>moved</body></html>");
    const auto outcome = run({2025, 1, 20, 15, 0, 0}, {2025, 1, 23});
    // The three failures are the row with the three-digit code 123, the unserved 21st and the
    // cut-off 22nd. The 23rd's page is requested but adds neither a detail line nor a failure.
    EXPECT_EQ(outcome.failures, 3);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_THAT(details_,
                ElementsAre("250120001期数据更新成功！", "250120002期数据更新成功！", "250120003期数据更新失败！",
                            "更新20250121数据出现错误，更新失败！", "更新20250122数据出现错误，更新失败！"));
    EXPECT_THAT(server_.requested(), ElementsAre("/data/jxssc/20250120.xml", "/data/jxssc/20250121.xml",
                                                 "/data/jxssc/20250122.xml", "/data/jxssc/20250123.xml"));
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"information", std::string(kDrawUpdateDone)}));
    // The feed's code 12345 is stored as 345.
    EXPECT_EQ(db_.ResultOf("250120001"), "345");
    EXPECT_EQ(db_.IssueDate(1, "250120002", {}), (base::DateTime{2025, 1, 20, 9, 18, 0}));
    EXPECT_EQ(history_.Count(), 2);  // reloaded
    EXPECT_EQ(total_.maximum, 2);    // whole days from 15:00 on the 20th to the 23rd
    EXPECT_EQ(day_.maximum, 0);
    // Stored and shown by the UI thread (here the test's), never by the worker.
    EXPECT_THAT(detailThreads_, ::testing::Each(std::this_thread::get_id()));
}

TEST_F(DrawUpdateTest, AStoredDrawIsUpdatedNotDuplicated) {
    // The stored 001 with result 000 is overwritten by the feed's draw, so the table still has one
    // row.
    add("250120001", "000", "2025-01-20 09:00:00");
    server_.serveDay("20250120", test::feedDocument({{"250120001", "12345", "2025-01-20", "09:08"}}));
    ASSERT_EQ(run({2025, 1, 20}, {2025, 1, 20}).failures, 0);
    EXPECT_THAT(details_, ElementsAre("250120001期数据更新成功！"));
    EXPECT_EQ(server_.requested().size(), 1u);
    EXPECT_EQ(db_.ResultOf("250120001"), "345");
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM LotteryIssue"), 1);
}

TEST_F(DrawUpdateTest, AnEndBeforeTheBeginFetchesNothingButStillTrimsAndReloads) {
    db_.InTransaction([&] {
        add(day("2025-01-19", 10));
        return true;
    });
    // The begin is after the end, so no day is requested. The keep option {true, 4} still cuts the
    // ten draws of the 19th to 4, and the history is reloaded with them.
    const auto outcome = run({2025, 1, 20}, {2025, 1, 19}, {true, 4});
    EXPECT_TRUE(outcome.reload);
    EXPECT_TRUE(server_.requested().empty());
    EXPECT_TRUE(details_.empty());
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"information", std::string(kDrawUpdateDone)}));
    EXPECT_EQ(history_.Count(), 4);
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM LotteryIssue"), 4);
}

TEST_F(DrawUpdateTest, KeepingFiveHundredOfEightHundred) {
    db_.InTransaction([&] {
        // Ten days of 80 draws, 2025-01-01 to 2025-01-10. The zero pad keeps the day two digits
        // wide.
        for (int d = 1; d <= 10; ++d) add(day("2025-01-" + std::string(d < 10 ? "0" : "") + std::to_string(d), 80));
        return true;
    });
    server_.serveDay("20250111", test::feedDocument({{"250111001", "12345", "2025-01-11", "09:08"}}));
    ASSERT_EQ(run({2025, 1, 11}, {2025, 1, 11}, {true, 500}).failures, 0);
    // 800 stored plus the fetched draw is 801, and keeping 500 drops 301. That is all 240 draws of
    // days 1 to 3 plus the first 61 of day 4, so day 4's draw 062 becomes the oldest.
    EXPECT_EQ(db_.ScalarInt("SELECT COUNT(*) FROM LotteryIssue"), 500);
    ASSERT_EQ(history_.Count(), 500);
    EXPECT_EQ(history_.Draws().back().issue, "250111001");
    EXPECT_EQ(history_.Draws().front().issue, "250104062");  // 801 draws, the oldest 301 gone
}

TEST_F(DrawUpdateTest, WithoutAServerNothingIsFetched) {
    add("250120001", "000", "2025-01-20 09:00:00");
    // The braces hold the date range, an empty server base and a default keep option. start
    // refuses and warns before any fetch.
    EXPECT_FALSE(update_->start({{{2025, 1, 20}, {2025, 1, 21}}, "", {}}, view_, [](const DrawUpdateOutcome&) {}));
    EXPECT_FALSE(update_->running());
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"warning",
                                                  "对不起，尚未设置开奖数据服务器地址，无法更新开奖数据！\r\n"
                                                  "请在“系统设置”的“网络设置”页的“开奖数据服务器”中填写。"}));
    // A refused start does not reload the history.
    EXPECT_EQ(history_.Count(), 0);
}

// "停止更新" while the server keeps a day's document back: the wait ends, the
// stopped day gives no detail line, no later day is asked for, and the
// update still ends with its message and the reload.
TEST_F(DrawUpdateTest, StoppingEndsTheFetchUnderWay) {
    add("250119001", "123", "2025-01-19 09:08:00");
    server_.serveDay("20250120", test::feedDocument({{"250120001", "12345", "2025-01-20", "09:08"}}));
    server_.serveSlowly(test::FeedServer::dayPath("20250121"), "<data/>", std::chrono::minutes(1));
    start({2025, 1, 20}, {2025, 1, 23});
    // Waiting for this request ensures the worker is blocked on the 21st when cancel is called.
    server_.waitForRequest(test::FeedServer::dayPath("20250121"));
    update_->cancel();
    finish();
    EXPECT_TRUE(outcome_->stopped);
    EXPECT_EQ(outcome_->failures, 0);
    EXPECT_THAT(details_, ElementsAre("250120001期数据更新成功！"));
    // Only the 20th and the 21st were requested; the 22nd and 23rd never are.
    EXPECT_EQ(server_.requested().size(), 2u);
    EXPECT_THAT(dialogs_.shown, ElementsAre(Shown{"information", std::string(kDrawUpdateDone)}));
    // The reload holds the 19th's stored draw and the 20th's fetched one.
    EXPECT_EQ(history_.Count(), 2);
}

// Closing the window mid-update destroys the workflow: the worker ends at
// once, and what it had handed over but the UI thread had not yet run is
// dropped instead of reaching a workflow that is gone.
TEST_F(DrawUpdateTest, DestroyingTheUpdateDropsWhatItPosted) {
    server_.serveDay("20250120", test::feedDocument({{"250120001", "12345", "2025-01-20", "09:08"}}));
    server_.serveSlowly(test::FeedServer::dayPath("20250121"), "<data/>", std::chrono::minutes(1));
    start({2025, 1, 20}, {2025, 1, 21});
    server_.waitForRequest(test::FeedServer::dayPath("20250121"));
    // Destroys the update while the worker waits on the slow 21st. runPending then runs the queue,
    // and what the worker had posted is dropped.
    update_.reset();
    ui_.runPending();
    EXPECT_TRUE(details_.empty());
    EXPECT_FALSE(outcome_);
    EXPECT_TRUE(dialogs_.shown.empty());
    // The 20th's draw was fetched but never stored, because its storing was among the dropped
    // posts.
    EXPECT_EQ(db_.ResultOf("250120001"), "");
}

TEST_F(DrawUpdateTest, DateRangeEntries) {
    // The reference now is 10 March at 14:30, and current is the custom range kept by Custom.
    const base::DateTime today{2025, 3, 10, 14, 30, 0};
    const DateRange current{{2025, 1, 1}, {2025, 1, 5}};
    const struct {
        DateRangeEntry entry;
        base::DateTime begin;
        base::DateTime end;
    } cases[] = {
        {DateRangeEntry::Today, {2025, 3, 10}, {2025, 3, 10}},
        {DateRangeEntry::Week, {2025, 3, 3}, {2025, 3, 10}},
        {DateRangeEntry::Month, {2025, 2, 8}, {2025, 3, 10}},
        {DateRangeEntry::Smart, {2025, 1, 1}, {2025, 3, 10}},  // no draw stored: begin unchanged
        {DateRangeEntry::Custom, {2025, 1, 1}, {2025, 1, 5}},
    };
    for (const auto& c : cases) {
        // Today, Week and Month count back 0, 7 and 30 days from today with the time dropped. For
        // example, 10 March less 30 days is 8 February.
        const DateRange range = pickDateRange(c.entry, current, today, db_);
        EXPECT_EQ(range.begin, c.begin) << static_cast<int>(c.entry);
        EXPECT_EQ(range.end, c.end) << static_cast<int>(c.entry);
    }
    add("250307001", "123", "2025-03-07 09:08:00");
    // With a draw stored, Smart begins at the day of the newest draw, 7 March, with its time
    // dropped.
    EXPECT_EQ(pickDateRange(DateRangeEntry::Smart, current, today, db_).begin, (base::DateTime{2025, 3, 7}));
}

TEST_F(DrawUpdateTest, KeepOptionInTheConfiguration) {
    base::TExtIniFile config(dir_ / "sschmx.ini");
    // With no keys the keep option is off with a count of 500.
    EXPECT_FALSE(readKeepOption(config).keep);
    EXPECT_EQ(readKeepOption(config).count, 500);
    ASSERT_TRUE(writeKeepOption(config, {true, 300}));
    // The count is stored as text under TopData.
    EXPECT_EQ(readKey(config, config::kTopData), "300");
    EXPECT_TRUE(readKeepOption(config).keep);
    ASSERT_TRUE(writeKey(config, config::kTopData, "many"));
    EXPECT_FALSE(readKeepOption(config).keep);  // no count: nothing is deleted
}

}  // namespace
}  // namespace cf::app
