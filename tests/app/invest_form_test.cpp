/*
 * Checks the plan form: the choice lists and per-play defaults the dialog opens with, and
 * readPlanInputs. readPlanInputs parses each text field into PlanInputs and reads only the target
 * fields of the selected mode. It throws InvestInputError with an exact message for text that is
 * not a whole number and for values out of range. Each refusal case starts from
 * InvestForm::defaults, so it changes one field at a time.
 */
#include "app/invest_form.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

using tools::PlayType;
using tools::TargetMode;

TEST(InvestForm, ListsAndDefaultsAreThoseTheDialogOpensWith) {
    const auto issues = investIssueChoices();
    // Issue counts run from 0 through 50, one entry each.
    ASSERT_EQ(issues.size(), 51u);
    EXPECT_EQ(issues.front(), "0");
    EXPECT_EQ(issues.back(), "50");
    // Compared in full, order included, exactly as the list is offered.
    EXPECT_EQ(investYieldChoices(), (std::vector<std::string>{"0", "5", "10", "15", "20", "25", "30", "35", "40",
                                                              "50", "60", "70", "80", "90", "100", "150", "120",
                                                              "200", "260", "300"}));
    EXPECT_EQ(investGainChoices(), (std::vector<std::string>{"30", "50", "80", "100", "150", "200", "300", "500"}));

    // Without an argument the defaults are those of the straight play; Z3 and Z6 are checked below
    // for their own bets and prize.
    const tools::PlanInputs zx = readPlanInputs(InvestForm::defaults());
    EXPECT_EQ(zx.issueCount, 20);
    EXPECT_EQ(zx.bets, 100);
    EXPECT_EQ(zx.startMultiple, 1);
    EXPECT_EQ(zx.prize, 980);
    EXPECT_EQ(zx.target.mode, TargetMode::Gain);
    EXPECT_EQ(zx.target.gain, 100);
    const tools::PlanInputs z3 = readPlanInputs(InvestForm::defaults(PlayType::Z3));
    EXPECT_EQ(std::tuple(z3.bets, z3.startMultiple, z3.prize), std::tuple(30, 1, 320));
    const tools::PlanInputs z6 = readPlanInputs(InvestForm::defaults(PlayType::Z6));
    EXPECT_EQ(std::tuple(z6.bets, z6.startMultiple, z6.prize), std::tuple(50, 1, 160));
}

TEST(InvestForm, ReadsOnlyTheSelectedTargetsFields) {
    InvestForm form = InvestForm::defaults();
    // Every target field is first made unparseable, so reading any field outside the selected mode
    // would throw.
    form.yield = form.topIssues = form.firstYield = form.laterYield = form.gain = "x";
    form.mode = TargetMode::WholeYield;
    // Surrounding blanks and a leading plus sign are accepted.
    form.yield = " +25 ";
    EXPECT_EQ(readPlanInputs(form).target.yield, 25);
    form.mode = TargetMode::SplitYield;
    // Zero, a negative and a large yield are all accepted in split mode.
    form.topIssues = "0";
    form.firstYield = "-3";
    form.laterYield = "300";
    const tools::PlanTarget split = readPlanInputs(form).target;
    EXPECT_EQ(std::tuple(split.topIssues, split.firstYield, split.laterYield), std::tuple(0, -3, 300));
}

TEST(InvestForm, RefusesTextsThatAreNotWholeNumbersAndValuesOutsideTheFieldsRanges) {
    struct Case {
        void (*edit)(InvestForm&);
        const char* message;
    };
    const Case cases[] = {
        {[](InvestForm& f) { f.issueCount = "2O"; }, "投入期数“2O”不是有效的整数！"},
        {[](InvestForm& f) { f.issueCount = ""; }, "投入期数“”不是有效的整数！"},
        {[](InvestForm& f) { f.issueCount = "99999999999"; }, "投入期数“99999999999”不是有效的整数！"},
        {[](InvestForm& f) { f.issueCount = "1001"; }, "投入期数必须在0到1000之间！"},
        {[](InvestForm& f) { f.issueCount = "-1"; }, "投入期数必须在0到1000之间！"},
        {[](InvestForm& f) { f.bets = "0"; }, "投入注数必须在1到1000之间！"},
        {[](InvestForm& f) { f.startMultiple = "0"; }, "起始倍数必须在1到1000000之间！"},
        {[](InvestForm& f) { f.prize = "100001"; }, "单注奖金必须在0到100000之间！"},
        {[](InvestForm& f) { f.prize = "1.5"; }, "单注奖金“1.5”不是有效的整数！"},
        {[](InvestForm& f) { f.play = PlayType::Z3; f.bets = "91"; }, "投入注数必须在1到90之间！"},
        {[](InvestForm& f) { f.play = PlayType::Z6; f.bets = "121"; }, "投入注数必须在1到120之间！"},
        {[](InvestForm& f) { f.gain = "一百"; }, "累计收益“一百”不是有效的整数！"},
        {[](InvestForm& f) { f.mode = TargetMode::WholeYield; f.yield = "10%"; }, "全程收益率“10%”不是有效的整数！"},
        {[](InvestForm& f) { f.mode = TargetMode::SplitYield; f.topIssues = "a"; }, "分段期数“a”不是有效的整数！"},
        {[](InvestForm& f) { f.mode = TargetMode::SplitYield; f.laterYield = "+"; }, "之后收益率“+”不是有效的整数！"},
    };
    // Each case starts over from the defaults. Any exception other than InvestInputError escapes
    // and fails the test.
    for (const Case& c : cases) {
        InvestForm form = InvestForm::defaults();
        c.edit(form);
        try {
            readPlanInputs(form);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const InvestInputError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace cf::app
