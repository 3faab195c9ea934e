/*
 * Tests runFiltering end to end on a temporary program folder: the bet set is saved, the panel's
 * ticked filters run over it, and the kept and removed codes, the undo copy and the summary dialog
 * are checked. The fake dialogs record every message and answer questions from a queue, and the
 * fake progress can cancel at a given step.
 */
#include "app/filter_run.h"

#include <gtest/gtest.h>

#include "core/bets/bet_file.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

using Shown = test::FakeDialogs::Shown;

class FilterRunTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    base::ProgramFolder folder_{dir_.path()};
    bets::WorkingFiles files_ = bets::WorkingFiles::in(folder_);
    bets::T3DResult set_{files_};
    bets::TUnDoList undo_{files_};
    filters::TFilterFactory3D factory_{dir_.path()};
    filters::FilterContext context_{};
    test::FakeDialogs dialogs_;
    test::FakeProgress progress_;
    // The final true is the summary option, which SummaryIsQuietWhenTheOptionIsOff turns off
    // through showSummary.
    FilterRunEnvironment env_{dialogs_, progress_, set_, undo_, factory_, context_, true};
    FilterPanel panel_;

    void betOn(const std::string& compound) {
        // Expands the compound bet into codes and saves them as the current file.
        set_.setCodes(bets::Expand(compound));
        ASSERT_TRUE(set_.SaveCurrent().ok());
    }
    // 和数值 within min..max on the common frame.
    void sumRange(const std::string& min, const std::string& max) {
        panel_.common.rows[0] = {true, min, max, false};
    }
};

TEST_F(FilterRunTest, KeepsTheMatchingCodesAndWritesBothFiles) {
    betOn("0,0,0123456789");  // 和数值 0..9
    sumRange("3", "5");
    auto result = runFiltering(env_, panel_);
    EXPECT_EQ(result.outcome, FilterRunOutcome::Filtered);
    EXPECT_EQ(set_.codes(), (bets::CodeList{"003", "004", "005"}));
    EXPECT_EQ(test::readBytes(files_.current), "003\r\n004\r\n005\r\n");
    EXPECT_EQ(bets::readCodeLines(files_.removed)->size(), 7u);
    // Ten codes of five bytes each: three digits and CRLF.
    EXPECT_EQ(test::readBytes(files_.undo).size(), 50u) << "the undo copy of the ten codes";
    EXPECT_TRUE(undo_.enabled());
    EXPECT_EQ(result.message, filterSummary(10, 3));
    EXPECT_EQ(dialogs_.shown, (std::vector<Shown>{{"information", result.message}}));
    EXPECT_EQ(result.message.rfind("过滤前为：10 注。\r\n过滤后为：3 注。\r\n\r\n特别提醒：\r\n", 0), 0u);
}

TEST_F(FilterRunTest, TotalToleranceCountsTheCommonRows) {
    betOn("0,0,0123456789");
    sumRange("3", "5");
    panel_.common.rows[0].tolerance = true;
    panel_.setTotalOn(true);
    panel_.totalMin = "1";
    panel_.totalMax = "1";
    runFiltering(env_, panel_);
    // The total range 1 to 1 counts failed tolerance rows: the three codes summing to 3..5 fail
    // none and go, while the other seven fail one and stay.
    EXPECT_EQ(set_.size(), 7) << "only the codes failing the one counted row stay";
}

TEST_F(FilterRunTest, RefusesWithoutBetsOrFilters) {
    sumRange("3", "5");
    EXPECT_EQ(runFiltering(env_, panel_).message, "对不起，请先进行投注操作！");
    betOn("0,0,1");
    panel_.common.rows[0].ticked = false;
    EXPECT_EQ(runFiltering(env_, panel_).message, "对不起，请先设置过滤条件！");
    EXPECT_FALSE(undo_.enabled());
}

TEST_F(FilterRunTest, AnInvalidFilterAsksAndNoCancelsWithNothingChanged) {
    betOn("0,0,0123456789");
    // With no settings the row fails to parse, so the run asks whether to ignore it and go on.
    panel_.rows[14].ticked = true;  // 常用指标 with an empty text
    auto result = runFiltering(env_, panel_);
    EXPECT_EQ(dialogs_.shown.front(), (Shown{"question", "常用指标 过滤条件设置错误，忽略并继续吗？"}));
    EXPECT_EQ(result.message, "过滤条件设置错误，过滤操作被取消！");
    EXPECT_EQ(set_.size(), 10);
}

TEST_F(FilterRunTest, AFilterThatCannotRunFailsTheRun) {
    betOn("0,0,0123456789");
    panel_.plugins.push_back({"未安装插件", true, false, "D|和数值:1"});  // no filter kind: it cannot run
    // Answers yes to the first question, so the run goes on and then fails at the filter that has
    // no kind.
    dialogs_.answers.push_back(true);
    auto result = runFiltering(env_, panel_);
    EXPECT_EQ(result.outcome, FilterRunOutcome::Failed);
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "过滤条件设置错误！过滤失败。"}));
    EXPECT_EQ(set_.size(), 10);
}

TEST_F(FilterRunTest, CancelAfterAHundredOfFiveHundredChangesNothing) {
    // 5 × 10 × 10 = 500 codes; the removed file is seeded so a cancelled run can be seen to leave
    // it untouched.
    betOn("01234,0123456789,0123456789");
    const std::string before = test::readBytes(files_.current);
    test::writeBytes(files_.removed, "999\r\n");
    sumRange("0", "0");
    progress_.cancelAt = 100;
    auto result = runFiltering(env_, panel_);
    EXPECT_EQ(result.outcome, FilterRunOutcome::Cancelled);
    EXPECT_EQ(result.message, "过滤操作被取消！");
    EXPECT_EQ(set_.size(), 500);
    EXPECT_EQ(test::readBytes(files_.current), before);
    EXPECT_EQ(test::readBytes(files_.removed), "999\r\n");
    EXPECT_EQ(progress_.maximum, 500);
    EXPECT_EQ(progress_.texts.back(), "正在进行过滤处理，请稍等 ...");
}

TEST_F(FilterRunTest, RemovingEverythingLeavesTheAbsoluteKeepCodes) {
    betOn("0,0,0123456789");
    // 777 and 005 are kept whatever the filters say; the set ends as 005, 777 though the file
    // lists 777 first.
    test::writeBytes(files_.absKeep, "777\r\n005\r\n");
    sumRange("20", "10");  // min above max: every code fails
    auto result = runFiltering(env_, panel_);
    EXPECT_EQ(result.message, filterSummary(10, 0));
    EXPECT_NE(result.message.find("特别提醒：请检查您的过滤条件设置是否正确！"), std::string::npos);
    EXPECT_EQ(test::readBytes(files_.current), "");
    EXPECT_EQ(set_.codes(), (bets::CodeList{"005", "777"}));
}

TEST_F(FilterRunTest, SummaryIsQuietWhenTheOptionIsOff) {
    betOn("0,0,0123456789");
    sumRange("3", "5");
    env_.showSummary = false;
    runFiltering(env_, panel_);
    EXPECT_TRUE(dialogs_.shown.empty());
}

}  // namespace
}  // namespace cf::app
