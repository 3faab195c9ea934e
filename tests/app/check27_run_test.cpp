/*
 * Runs the check-27 filter through runCheck27 with fake dialogs and a fake progress bar. The
 * settings text decides which bets are removed. The kept bets are rewritten to the current bet
 * file and the removed ones go to the removed file. Each test checks the outcome, both code lists,
 * both files and the dialogs shown, including the cancel case and an unreadable settings text.
 */
#include "app/check27_run.h"

#include <gtest/gtest.h>

#include "core/bets/bet_file.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

using Shown = test::FakeDialogs::Shown;
using Codes = bets::CodeList;

class Check27RunTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    base::ProgramFolder folder_{dir_.path()};
    bets::WorkingFiles files_ = bets::WorkingFiles::in(folder_);
    test::FakeDialogs dialogs_;
    test::FakeProgress progress_;
    Check27Environment env_{dialogs_, progress_, files_};

    // Writes the bets as the current bet file before running. The test without a bet result file
    // calls runCheck27 directly, so that file is never written.
    Check27Result run(const std::string& settings, const Codes& bets) {
        EXPECT_TRUE(bets::WriteBetList(files_.current, bets).ok());
        return runCheck27(settings, bets, env_);
    }
    Codes lines(const std::filesystem::path& file) const { return bets::readCodeLines(file).value_or(Codes{"<none>"}); }
};

TEST_F(Check27RunTest, WritesTheKeptAndRemovedBets) {
    // 123 and 124 share two positions, so under "2:0-0" both are removed. 456 shares two positions
    // with neither and is kept, leaving a final count of 1.
    const auto result = run("2:0-0", {"123", "124", "456"});
    EXPECT_EQ(result.outcome, Check27Outcome::Checked);
    EXPECT_EQ(result.kept, (Codes{"456"}));
    EXPECT_EQ(result.removed, (Codes{"123", "124"}));
    EXPECT_EQ(lines(files_.current), (Codes{"456"}));
    EXPECT_EQ(lines(files_.removed), (Codes{"123", "124"}));
    EXPECT_EQ(dialogs_.shown, (std::vector<Shown>{{"information", "处理后总投注数为 1 注"}}));
    EXPECT_EQ(progress_.texts, (std::vector<std::string>{std::string(kCheck27Progress)}));
    EXPECT_FALSE(progress_.visible);
}

TEST_F(Check27RunTest, ASingleBetHasNoOtherBetAgreeingInTwoPositions) {
    EXPECT_EQ(run("2:0-0", {"123"}).kept, (Codes{"123"}));
}

TEST_F(Check27RunTest, WithoutABetResultFileSaysSoAndChecksAgainstNothing) {
    // With no current bet file the empty-result message comes first, and both bets end up removed.
    const auto result = runCheck27("E|0-0;2:1-27", {"123", "124"}, env_);
    EXPECT_EQ(result.removed, (Codes{"123", "124"}));
    EXPECT_EQ(dialogs_.shown, (std::vector<Shown>{{"information", "投注结果为空，请先进行投注操作！"},
                                                  {"information", "处理后总投注数为 0 注"}}));
}

// Cancelled at the second progress step: the first 50 bets are judged, the
// rest are kept untested.
TEST_F(Check27RunTest, CancelKeepsTheBetsNotYetTested) {
    Codes bets;
    // Parsed as (n * 7) % 900, this gives 100, 107, … up to 933 for n = 119. 7n stays below 900,
    // so all 120 codes are distinct.
    for (int n = 0; n < 120; ++n) bets.push_back(std::to_string(100 + n * 7 % 900));
    // The fake bar reports cancel at step 50, so 50 bets are judged and removed. The other 70 are
    // kept, which is the count in the last dialog.
    progress_.cancelAt = 50;
    const auto result = run("2:0-0;1:0-0", bets);  // every bet here has company at one position
    EXPECT_EQ(result.outcome, Check27Outcome::Cancelled);
    EXPECT_EQ(result.removed, Codes(bets.begin(), bets.begin() + 50));
    EXPECT_EQ(result.kept, Codes(bets.begin() + 50, bets.end()));
    EXPECT_EQ(lines(files_.current), result.kept);
    EXPECT_EQ(lines(files_.removed), result.removed);
    EXPECT_EQ(dialogs_.shown, (std::vector<Shown>{{"information", "过滤操作被取消！"},
                                                  {"information", "处理后总投注数为 70 注"}}));
}

TEST_F(Check27RunTest, AnUnreadableSettingsTextChangesNothing) {
    // The second clause makes the whole text unreadable. No bet moves, the removed file is never
    // created, and only the invalid message is shown.
    const auto result = run("2:0-0;3:0-1", {"123", "124"});
    EXPECT_EQ(result.outcome, Check27Outcome::Invalid);
    EXPECT_EQ(result.kept, (Codes{"123", "124"}));
    EXPECT_EQ(lines(files_.current), (Codes{"123", "124"}));
    EXPECT_FALSE(std::filesystem::exists(files_.removed));
    EXPECT_EQ(dialogs_.shown, (std::vector<Shown>{{"information", std::string(kCheck27Invalid)}}));
}

}  // namespace
}  // namespace cf::app
