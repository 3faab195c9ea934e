/*
 * Exercises MainSession over fakes: FakeClock fixes the time, FakeHistory serves draws, and
 * FakeDialogs queues answers and records every message. A TempDir holds the program folder and its
 * sschmx.ini. startSession builds a session from these services and calls start before any other
 * call. Closing and starting again shows what carries over through the working files and
 * configuration. The tests cover the day's issues and countdown, picking issues, betting,
 * filtering with undo, the order of redraws, status and messages, and refusing huge or broken
 * files without changing state.
 */
#include "app/main_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <type_traits>

#include "app/user_folder.h"
#include "data/lot_func.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

using Shown = test::FakeDialogs::Shown;

class FakeClock : public Clock {
public:
    // 09:05:00 is three minutes before the day's first close at 09:08; tests assign time to move
    // it.
    base::DateTime time{2009, 1, 20, 9, 5, 0};
    base::DateTime now() const override { return time; }
};

class FakeHistory : public DrawHistoryView {
public:
    std::vector<number::Draw> draws;
    // Walks from the newest draw backwards and compares issue texts as strings, so draws must be
    // in ascending order and of equal length. With no earlier draw that has a result, it returns
    // an empty string.
    std::string latestResultBefore(std::string_view issue) const override {
        for (auto it = draws.rbegin(); it != draws.rend(); ++it) {
            if (it->issue < issue && !it->result.empty()) return it->result;
        }
        return "";
    }
    std::string latestIssue() const override { return draws.empty() ? "" : draws.back().issue; }
    std::span<const number::Draw> history() const override { return draws; }
    base::Status reload() override { return base::Status::success(); }
};

class MainSessionTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    base::ProgramFolder folder_{dir_.path()};
    std::unique_ptr<base::TExtIniFile> config_ = std::make_unique<base::TExtIniFile>(folder_.path("sschmx.ini"));
    test::FakeDialogs dialogs_;
    test::FakeProgress progress_;
    FakeHistory history_;
    FakeClock clock_;

    std::unique_ptr<MainSession> startSession() {
        // Each call gives a fresh session that has already run start.
        auto session = std::make_unique<MainSession>(SessionServices{folder_, *config_, dialogs_, progress_, history_, clock_});
        session->start();
        return session;
    }
};

TEST(IssueCalendar, EightyFourIssuesFromEightPastNine) {
    // Eighty-four issues fall ten minutes apart, the first closing at 09:08 and the last at 22:58.
    // Each text is six digits for the day followed by a three-digit count from 001.
    auto issues = buildDayIssues({2008, 1, 20, 15, 0, 0});
    ASSERT_EQ(issues.size(), 84u);
    EXPECT_EQ(issues[0].text, "080120001");
    EXPECT_EQ(issues[0].close, (base::DateTime{2008, 1, 20, 9, 8, 0}));
    EXPECT_EQ(issues[83].close, (base::DateTime{2008, 1, 20, 22, 58, 0}));
    // StoredIssue drops the first digit of the issue text, and ConvertIssue puts a dash after the
    // first six digits. 09:08:00 minus 09:05:30 gives 02:30.
    EXPECT_EQ(data::T3DLotFunc::StoredIssue(issues[11].text), "80120012");
    EXPECT_EQ(data::T3DLotFunc::ConvertIssue(issues[11].text), "080120-012");
    EXPECT_EQ(countdownText({2009, 1, 20, 9, 8, 0}, {2009, 1, 20, 9, 5, 30}), "02:30");
}

TEST_F(MainSessionTest, CountdownShowsHoursOnlyWhenAnHourOrMoreIsLeft) {
    const struct {
        base::DateTime now;
        const char* text;
    } cases[] = {
        {{2009, 1, 20, 4, 28, 48}, "4:39:12"},  // before the first issue of the day
        {{2009, 1, 20, 8, 7, 59}, "1:00:01"},
        {{2009, 1, 20, 9, 5, 0}, "03:00"},
        {{2009, 1, 20, 13, 0, 0}, "08:00"},
        {{2009, 1, 20, 22, 59, 0}, ""},  // every issue of the day has closed
    };
    // Closes fall at 09:08 plus multiples of ten minutes. At 13:00 the next close is 13:08, giving
    // 08:00; at 04:28:48 the first close is 4:39:12 away, shown with an unpadded hour.
    for (const auto& c : cases) {
        clock_.time = c.now;
        // A new session per case, since the clock is set before start.
        EXPECT_EQ(startSession()->tick(), c.text) << base::formatDateTime(c.now);
    }
}

TEST_F(MainSessionTest, SelectsTheOpenIssueAndFollowsTheCountdown) {
    // The previous day's last draw carries result 123, and today's first issue has no result yet.
    history_.draws = {{"90119084", "123", "", "2009-01-19 22:58:00"}, {"90120001", "", "", "2009-01-20 09:08:00"}};
    auto session = startSession();
    ASSERT_EQ(session->selectedIssueIndex(), 0u);
    EXPECT_EQ(session->issueBoxText(), "090120-001");
    EXPECT_EQ(session->indicators().selectedIssue, "90120001");
    // referenceResult is the latest result before the selected issue, here from the previous day's
    // last draw.
    EXPECT_EQ(session->indicators().referenceResult, "123");
    EXPECT_EQ(session->tick(), "03:00");
    clock_.time = {2009, 1, 20, 9, 8, 1};
    // One second after the first close, the tick moves the selection on to the next open issue.
    session->tick();
    EXPECT_EQ(session->selectedIssueIndex(), 1u);
    session->pickIssue(40);
    EXPECT_EQ(session->indicators().selectedIssue, "90120041");
    EXPECT_EQ(session->tick(), "09:59") << "picking by hand keeps the countdown";
    // The data pane names the latest issue in the history, not the selected one.
    EXPECT_EQ(session->dataPaneText(), "开奖数据已经更新到：90120-001期");
}

TEST_F(MainSessionTest, AfterTheLastCloseNothingIsSelectedAndBettingAsksForAnIssue) {
    clock_.time = {2009, 1, 20, 22, 58, 30};
    auto session = startSession();
    // After 22:58 no issue is open, so the index is empty and bet refuses until an issue is
    // picked.
    EXPECT_FALSE(session->selectedIssueIndex());
    session->selections = {"1", "2", "3"};
    EXPECT_FALSE(session->bet());
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "请选择当前投注的期号。"}));
    session->pickIssue(83);
    EXPECT_TRUE(session->bet());
    // Index 83 is the day's 84th and last issue.
    EXPECT_EQ(session->chip().issue, "090120084");
}

TEST_F(MainSessionTest, BetFilterUndoAndRestartRestoringThePlan) {
    auto session = startSession();
    session->selections = {"0123456789", "0123456789", "0123456789"};
    ASSERT_TRUE(session->bet());
    EXPECT_EQ(dialogs_.shown.back().text, "投注方式：单选投注\n\r共产生投注结果: 1000注。");
    session->panel().common.rows[0] = {true, "10", "17", false};
    EXPECT_EQ(session->filter().outcome, FilterRunOutcome::Filtered);
    // The common row's sum range of 10 to 17 removes part of the 1000 codes, and undo restores all
    // of them.
    const int kept = session->chip().result().size();
    EXPECT_LT(kept, 1000);
    ASSERT_TRUE(session->undoEnabled());
    EXPECT_TRUE(session->list().undo());
    EXPECT_EQ(session->chip().result().size(), 1000);

    // The queued No keeps the session open. The Yes lets it close, which removes the ~CurTZ.3d
    // working file and keeps ~Temp.3dp for the next start.
    dialogs_.answers.push_back(false);
    EXPECT_FALSE(session->confirmClose());
    dialogs_.answers.push_back(true);
    ASSERT_TRUE(session->confirmClose());
    EXPECT_FALSE(std::filesystem::exists(folder_.path("~CurTZ.3d")));
    EXPECT_TRUE(std::filesystem::exists(folder_.path("~Temp.3dp")));
    // The session is destroyed before the next one starts, so the restart reads only what the
    // first left on disk.
    session.reset();

    auto again = startSession();
    EXPECT_EQ(again->selections, (bets::Selections{"0123456789", "0123456789", "0123456789"}));
    EXPECT_EQ(again->panel().common.settingsText(), "和数值:10-17;");
    EXPECT_TRUE(again->chip().result().empty()) << "the working files were deleted";
}

// Answers every question after the countdown passed the close time, as the
// window's timer does while a question box is up.
class TickDuringQuestion : public test::FakeDialogs {
public:
    std::function<void()> beforeAnswer;
    // Runs the hook before taking the queued answer, so time can move while the question is up.
    bool question(std::string_view text) override {
        if (beforeAnswer) beforeAnswer();
        return FakeDialogs::question(text);
    }
};

// Tests therefore hold sessions through unique_ptr or build them in place.
static_assert(!std::is_copy_constructible_v<MainSession> && !std::is_move_constructible_v<MainSession>,
              "the window and running commands refer to the session");

TEST_F(MainSessionTest, ARunKeepsTheIssueItStartedForWhenTheCountdownMovesOn) {
    history_.draws = {{"90119084", "123", "", "2009-01-19 22:58:00"}, {"90120001", "456", "", "2009-01-20 09:08:00"}};
    TickDuringQuestion dialogs;
    MainSession session(SessionServices{folder_, *config_, dialogs, progress_, history_, clock_});
    session.start();
    ASSERT_EQ(session.indicators().referenceResult, "123");
    session.selections = {"0123456789", "0123456789", "0123456789"};
    ASSERT_TRUE(session.bet());
    session.panel().rows[0].ticked = true;  // 单值排除 without settings: the run asks whether to go on
    session.panel().rows[20] = {"振幅过滤", true, false, "K|和数值:0"};  // the sum of the reference result
    dialogs.answers.push_back(true);
    // The hook moves the clock one second past the first close and ticks in the middle of the
    // filter run.
    dialogs.beforeAnswer = [&] {
        clock_.time = {2009, 1, 20, 9, 8, 1};
        session.tick();
    };

    EXPECT_EQ(session.filter().outcome, FilterRunOutcome::Filtered);
    EXPECT_EQ(session.indicators().referenceResult, "456") << "the countdown moved on";
    for (const auto& line : session.chip().result().codes()) {
        const int sum = (line[0] - '0') + (line[1] - '0') + (line[2] - '0');
        // Sum 6 comes from the reference result 123 taken when the run started, not from 456.
        ASSERT_EQ(sum, 6) << line << ": judged against the issue the run started for (123)";
    }
    // 28 of the codes 000 to 999 have digits summing to 6: choosing the places of two dividers
    // among eight gives 8 × 7 / 2.
    EXPECT_EQ(session.chip().result().size(), 28);
}

// Records, among the messages, each redraw of the list (with the count it
// showed) and each status text, so a test sees what the user saw in order.
class RecordingView : public BetSetView {
public:
    RecordingView(test::FakeDialogs& dialogs, const MainSession& session) : dialogs_(dialogs), session_(session) {}
    // Each redraw records the count shown into the same list as the messages, so their order can
    // be compared.
    void showBetSet() override { dialogs_.shown.push_back({"list", std::to_string(session_.chip().result().size())}); }
    void showStatus(std::string_view text) override { dialogs_.shown.push_back({"status", std::string(text)}); }

private:
    test::FakeDialogs& dialogs_;
    const MainSession& session_;
};

TEST_F(MainSessionTest, MessagesFollowTheRedrawnListAndTheStatusFollowsTheRun) {
    auto session = startSession();
    RecordingView view(dialogs_, *session);
    session->setView(view);
    // Compares and then clears, so each step is checked on its own.
    auto expectShown = [&](const std::vector<Shown>& expected, const char* what) {
        EXPECT_EQ(dialogs_.shown, expected) << what;
        dialogs_.shown.clear();
    };

    session->selections = {"0123456789", "0123456789", "0123456789"};
    ASSERT_TRUE(session->bet());
    expectShown({{"list", "1000"}, {"information", "投注方式：单选投注\n\r共产生投注结果: 1000注。"}}, "bet");

    session->filter();
    // A run refused for lack of conditions redraws the list and informs, but sets no status.
    expectShown({{"list", "1000"}, {"information", "对不起，请先设置过滤条件！"}}, "refused: no status");

    session->panel().rows[0].ticked = true;  // 单值排除 without settings: the run asks whether to go on
    session->filter();
    ASSERT_EQ(dialogs_.shown.size(), 3u);
    EXPECT_EQ(dialogs_.shown[0].kind, "question");
    // The question's text is not checked, so it is removed before the comparison.
    dialogs_.shown.erase(dialogs_.shown.begin());
    expectShown({{"list", "1000"}, {"information", "过滤条件设置错误，过滤操作被取消！"}}, "answered No: no status");
    session->panel().rows[0].ticked = false;

    session->panel().common.rows[0] = {true, "10", "17", false};
    // With cancelAt set, the run is expected to end Cancelled, with a status before and after the
    // redraw.
    progress_.cancelAt = 100;
    EXPECT_EQ(session->filter().outcome, FilterRunOutcome::Cancelled);
    expectShown({{"status", "正在过滤..."}, {"list", "1000"}, {"status", "过滤操作被取消！"},
                 {"information", "过滤操作被取消！"}},
                "cancelled");
    progress_.cancelAt = 0;
    auto result = session->filter();
    const auto kept = std::to_string(session->chip().result().size());
    // The final information is the message the run itself returned.
    expectShown({{"status", "正在过滤..."}, {"list", kept}, {"status", "过滤完毕"}, {"information", result.message}},
                "filtered");

    const auto file = dir_.path() / "bets.3dc";
    // A plain file of two codes loads as a two-code set.
    std::ofstream(file) << "123\n456\n";
    dialogs_.files.push_back(FileDialogAnswer{file, 0});
    ASSERT_TRUE(session->loadBetResult());
    expectShown({{"list", "2"}, {"information", "文件导入成功。"}}, "loaded");
}

TEST_F(MainSessionTest, WithoutDrawsTheDataPaneSaysSo) {
    EXPECT_EQ(startSession()->dataPaneText(), kNoDrawsYet);
}

TEST_F(MainSessionTest, TheUserFolderIsCreatedOrTheHomeTakesItsPlace) {
    auto session = startSession();
    EXPECT_EQ(session->programSettings().userFolder, dir_.path() / "user");
    EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "user"));

    std::ofstream(dir_.path() / "a file") << "x";
    // A folder under a regular file cannot be created, so the home given in its place is returned.
    EXPECT_EQ(usableUserFolder(dir_.path() / "a file" / "user", "/home/someone"), "/home/someone");
}

// Files no user would mean: a clear, short message at once, and the set and
// filters the user had stay.
TEST_F(MainSessionTest, HugeOrBrokenFilesAreRefusedAndChangeNothing) {
    auto session = startSession();
    session->selections = {"1", "2", "3"};
    ASSERT_TRUE(session->bet());
    session->panel().common.rows[0] = {true, "10", "17", false};

    const auto big = dir_.path() / "big.3dc";
    // 10 << 20 is 10485760 bytes, reported as 10.0 MB; the loop fills them with varying byte
    // values.
    std::string bytes(10 << 20, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 2654435761u >> 13);
    test::writeBytes(big, bytes);
    dialogs_.files.push_back(FileDialogAnswer{big, 0});
    dialogs_.shown.clear();
    EXPECT_FALSE(session->loadBetResult());
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_NE(dialogs_.shown[0].text.find("过大（10.0 MB）"), std::string::npos) << dialogs_.shown[0].text;
    // The set from the earlier bet of 1, 2, 3 stays as the single code 123.
    EXPECT_EQ(session->chip().result().codes(), (bets::CodeList{"123"}));

    const auto longLine = dir_.path() / "long.3dp";
    // The plan's filter line holds over a megabyte of x, and every message shown must stay under
    // 400 bytes.
    test::writeBytes(longLine, "[投注信息]\r\n投注单价=2\r\n[投注号码]\r\n第一位(百)=1\r\n[投注类型]\r\n类型=0\r\n[过滤]\r\n"
                               "常规过滤=和数值:" + std::string(1 << 20, 'x') + "\r\n[容错]\r\n总容错=N\r\n");
    dialogs_.files.push_back(FileDialogAnswer{longLine, 0});
    dialogs_.shown.clear();
    session->loadPlan();
    ASSERT_FALSE(dialogs_.shown.empty());
    for (const auto& shown : dialogs_.shown) EXPECT_LT(shown.text.size(), 400u) << shown.text.substr(0, 400);
}

TEST_F(MainSessionTest, TheReloadOptionCanBeOff) {
    auto session = startSession();
    session->selections = {"1", "2", "3"};
    session->close();
    // The option is turned off after close wrote the plan, so only the next start sees it off.
    ASSERT_TRUE(config_->writeBool("frmConfig", "chkLoadChip", false));
    auto again = startSession();
    EXPECT_EQ(again->selections, bets::Selections{});
}

// A file of another kind opened as a plan or a bet result, or a broken
// automatic plan, leaves the state as it was: no empty selections or unit
// price 0 carried into "~Temp.3dp" and on into the next start.
TEST_F(MainSessionTest, BrokenFilesLeaveTheStateAndTheAutomaticPlan) {
    auto first = startSession();
    // Selections of 4, 1 and 2 digits give 4 × 1 × 2 = 8 codes at a unit price of 2.
    first->selections = {"0358", "1", "29"};
    first->panel().common.rows[0] = {true, "10", "17", false};
    ASSERT_TRUE(first->bet());
    first->close();
    first.reset();
    // The automatic plan written by that close is kept to compare with later.
    const std::string saved = test::readBytes(folder_.path("~Temp.3dp"));

    auto session = startSession();
    ASSERT_TRUE(session->bet());
    const auto junk = dir_ / "junk.3dp";
    // The explicit length 14 keeps the embedded zero bytes that a C-string constructor would stop
    // at.
    test::writeBytes(junk, std::string("\x7f" "ELF\x02\x01\x00\x00\r\n\x01\xff\r\n", 14));
    // The same file is tried as a plan and as a bet result through member pointers; each load
    // consumes one queued file answer and must fail.
    for (auto load : {&MainSession::loadPlan, &MainSession::loadBetResult}) {
        dialogs_.files.push_back(FileDialogAnswer{junk, 0});
        EXPECT_FALSE(((*session).*load)());
    }
    EXPECT_EQ(session->chip().result().size(), 8);
    EXPECT_EQ(session->chip().unitPrice, 2);
    EXPECT_EQ(session->selections, (bets::Selections{"0358", "1", "29"}));
    EXPECT_EQ(session->panel().common.settingsText(), "和数值:10-17;");
    session->close();
    session.reset();
    // Closing after the failed loads writes the automatic plan byte for byte as before.
    EXPECT_EQ(test::readBytes(folder_.path("~Temp.3dp")), saved);

    // Two bytes with none of the required sections replace the automatic plan.
    test::writeBytes(folder_.path("~Temp.3dp"), "\xff\xfe");
    dialogs_.shown.clear();
    auto fresh = startSession();
    // A failed automatic plan leaves the default unit price of 2 and empty selections, with one
    // error naming the file and the sections it lacks.
    EXPECT_EQ(fresh->chip().unitPrice, 2);
    EXPECT_EQ(fresh->selections, bets::Selections{});
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "投注方案调出失败，请检查文件是否正确！\r\n文件“" + folder_.path("~Temp.3dp").string() +
                                          "”缺少：[投注信息]、[投注号码]、[投注类型]、[过滤]或[容错]");
}

}  // namespace
}  // namespace cf::app
