/*
 * Drives InvestWorkflow through FakeDialogs. compute reads an InvestForm, then either replaces the
 * rows and calls the rebuild callback, or shows an error and keeps the old rows. save asks for a
 * file, picks a format from the answer and reports where it wrote. The fixture counts rebuilds and
 * notes how many dialogs had been shown at the latest one, so tests can check that a message comes
 * after the redraw.
 */
#include "app/invest_workflow.h"

#include <gtest/gtest.h>

#include "app/invest_export.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

using Shown = test::FakeDialogs::Shown;

struct InvestWorkflowTest : ::testing::Test {
    test::FakeDialogs dialogs;
    int rebuilds = 0;
    std::size_t shownAtRebuild = 0;
    // The callback captures this, so the workflow must not outlive the fixture. It records how
    // many dialogs had been shown when the table was rebuilt.
    InvestWorkflow workflow{dialogs, [this] {
                                ++rebuilds;
                                shownAtRebuild = dialogs.shown.size();
                            }};
};

TEST_F(InvestWorkflowTest, DefaultsGiveTheKnownStraightPlan) {
    workflow.compute(InvestForm::defaults());
    // At 100 bets each multiple costs 200元 and returns 980元. Row 5 is the first where 1倍 would
    // have spent 1000元 in total against a 980元 return, short of the gain target of 100, and the
    // expected multiple there is 2.
    const std::vector<InvestRow> first11{
        {"1", "1倍", "200元", "200元", "980元", "780元", "390.00%"},
        {"2", "1倍", "200元", "400元", "980元", "580元", "145.00%"},
        {"3", "1倍", "200元", "600元", "980元", "380元", "63.33%"},
        {"4", "1倍", "200元", "800元", "980元", "180元", "22.50%"},
        {"5", "2倍", "400元", "1200元", "1960元", "760元", "63.33%"},
        {"6", "2倍", "400元", "1600元", "1960元", "360元", "22.50%"},
        {"7", "3倍", "600元", "2200元", "2940元", "740元", "33.64%"},
        {"8", "3倍", "600元", "2800元", "2940元", "140元", "5.00%"},
        {"9", "4倍", "800元", "3600元", "3920元", "320元", "8.89%"},
        {"10", "5倍", "1000元", "4600元", "4900元", "300元", "6.52%"},
        {"11", "7倍", "1400元", "6000元", "6860元", "860元", "14.33%"},
    };
    ASSERT_EQ(workflow.rows().size(), 20u);
    EXPECT_EQ(std::vector(workflow.rows().begin(), workflow.rows().begin() + 11), first11);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(dialogs.shown.empty());

    InvestForm none = InvestForm::defaults();
    none.issueCount = "0";
    // Zero issues is within the accepted range and yields an empty table.
    workflow.compute(none);
    EXPECT_TRUE(workflow.rows().empty());
}

TEST_F(InvestWorkflowTest, APlanThatDoesNotFitKeepsTheEarlierRowsAndSaysSoAfterShowingThem) {
    InvestForm form = InvestForm::defaults();
    // With one bet and a 3元 prize the plan stops after nine rows, and those rows are kept.
    form.startMultiple = "1";
    form.bets = "1";
    form.prize = "3";
    workflow.compute(form);
    EXPECT_EQ(workflow.rows().size(), 9u);
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{"information", "对不起，该方案不适合倍投！"}}));
    // Zero dialogs at the rebuild means the message came after the table was shown.
    EXPECT_EQ(shownAtRebuild, 0u);
}

TEST_F(InvestWorkflowTest, AFormThatCannotBeReadLeavesThePreviousTable) {
    workflow.compute(InvestForm::defaults());
    const auto before = workflow.rows();
    InvestForm form = InvestForm::defaults();
    form.startMultiple = "0";
    workflow.compute(form);
    form = InvestForm::defaults();
    form.issueCount = "二十";
    workflow.compute(form);
    EXPECT_EQ(workflow.rows(), before);
    // Neither failed read rebuilt the table; each showed its own error in turn.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{"error", "起始倍数必须在1到1000000之间！"},
                                                 {"error", "投入期数“二十”不是有效的整数！"}}));
}

TEST_F(InvestWorkflowTest, SaveOffersTheThreeTypesUnderTheProposedName) {
    workflow.save();  // cancelled
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& r = dialogs.fileRequests[0];
    EXPECT_EQ(r.proposedName, "3D倍投方案");
    // Type index 0 preselects the text format, the first of investFileFormats.
    EXPECT_EQ(r.typeIndex, 0);
    ASSERT_EQ(r.types.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(r.types[i].masks, investFileFormats()[i].type.masks);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(InvestWorkflowTest, SaveWritesTheChosenTypeAddingItsExtensionWhenTheNameHasNone) {
    test::TempDir dir;
    workflow.compute(InvestForm::defaults());
    struct Case {
        std::string typed;
        int type;
        std::string saved;
        std::string starts;
    };
    // Answers are queued up front and each save consumes the next one. A typed extension, matched
    // regardless of case, picks the format. An unknown one such as .v2 is kept with the chosen
    // type, and an out-of-range type (7) falls back to text.
    const Case cases[] = {{"a", 0, "a.txt", std::string(57, '=') + "\r\n"},
                          {"b", 1, "b.xlsx", "PK"},
                          {"c", 2, "c.rtf", "{\\rtf1"},
                          {"d.TXT", 1, "d.TXT", "="},  // a typed extension names the format
                          {"e.xlsx", 0, "e.xlsx", "PK"},
                          {"f.v2", 2, "f.v2", "{\\rtf1"},
                          {"g", 7, "g.txt", "="}};
    for (const Case& c : cases) dialogs.files.push_back(FileDialogAnswer{dir / c.typed, c.type});
    for (const Case& c : cases) {
        // Cleared per save, so the check below sees only that save's confirmation.
        dialogs.shown.clear();
        workflow.save();
        EXPECT_EQ(test::readBytes(dir / c.saved).rfind(c.starts, 0), 0u) << c.saved;
        // Each save says where the plan went.
        EXPECT_EQ(dialogs.shown,
                  (std::vector<Shown>{{"information", "倍投方案已保存到：\r\n" + (dir / c.saved).string()}}));
    }
}

TEST_F(InvestWorkflowTest, SaveShowsWhyAFileCouldNotBeWritten) {
    test::TempDir dir;
    dialogs.files.push_back(FileDialogAnswer{dir / "gone" / "plan.txt", 0});
    workflow.save();
    ASSERT_EQ(dialogs.shown.size(), 1u);  // the error alone, no confirmation
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    // The error text names the file that could not be written.
    EXPECT_NE(dialogs.shown[0].text.find("plan.txt"), std::string::npos);
}

}  // namespace
}  // namespace cf::app
