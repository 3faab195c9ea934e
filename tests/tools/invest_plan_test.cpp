#include "tools/invest_plan.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/invest_play.h"

namespace cf::tools {
namespace {

PlanInputs defaultsOf(PlayType play, int issues = 20) {
    const PlayFields f = playFields(play);
    return {issues, f.bets.def, f.startMultiple.def, f.prize.def, PlanTarget{}};
}

PlanInputs gainPlan(int issues, std::int64_t bets, std::int64_t start, std::int64_t prize, int gain) {
    PlanInputs in{issues, bets, start, prize, PlanTarget{}};
    in.target.gain = gain;
    return in;
}

PlanInputs wholeYieldPlan(PlanInputs in, int percent) {
    in.target.mode = TargetMode::WholeYield;
    in.target.yield = percent;
    return in;
}

// multiple, this issue's investment, total investment, prize, gain, yield (hundredths of a percent)
struct Row {
    std::int64_t multiple, investment, total, prize, gain, yield;
};

void expectRows(const Plan& plan, const std::vector<Row>& rows) {
    ASSERT_GE(plan.issues.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("issue " + std::to_string(i + 1));
        const PlanIssue& got = plan.issues[i];
        const Row& r = rows[i];
        EXPECT_EQ(got.issue, static_cast<int>(i + 1));
        EXPECT_EQ(got.multiple, r.multiple);
        EXPECT_EQ(got.amounts, (IssueAmounts{r.investment, r.total, r.prize, r.gain, r.yield}));
    }
}

TEST(InvestPlan, DefaultStraightPlanRaisesTheMultipleOnlyWhenTheGainWouldFallShort) {
    const Plan plan = computePlan(defaultsOf(PlayType::Zx));
    EXPECT_TRUE(plan.fits);
    EXPECT_EQ(plan.issues.size(), 20u);
    expectRows(plan, {{1, 200, 200, 980, 780, 39000},
                      {1, 200, 400, 980, 580, 14500},
                      {1, 200, 600, 980, 380, 6333},
                      {1, 200, 800, 980, 180, 2250},
                      {2, 400, 1200, 1960, 760, 6333},
                      {2, 400, 1600, 1960, 360, 2250},
                      {3, 600, 2200, 2940, 740, 3364},
                      {3, 600, 2800, 2940, 140, 500},
                      {4, 800, 3600, 3920, 320, 889},
                      {5, 1000, 4600, 4900, 300, 652},
                      {7, 1400, 6000, 6860, 860, 1433}});
    for (size_t i = 1; i < plan.issues.size(); ++i) EXPECT_LE(plan.issues[i - 1].multiple, plan.issues[i].multiple);
}

TEST(InvestPlan, DefaultGroupSixPlanIsRaisedAtTheFirstIssue) {
    expectRows(computePlan(defaultsOf(PlayType::Z6)), {{2, 200, 200, 320, 120, 6000}, {5, 500, 700, 800, 100, 1429}});
}

TEST(InvestPlan, NoIssuesGiveAnEmptyPlan) {
    for (int issues : {0, -3}) {
        const Plan plan = computePlan(defaultsOf(PlayType::Zx, issues));
        EXPECT_TRUE(plan.issues.empty());
        EXPECT_TRUE(plan.fits);
    }
}

TEST(InvestPlan, SplitYieldUsesTheFirstYieldUpToIssueKAndTheLaterYieldAfter) {
    PlanInputs split = defaultsOf(PlayType::Zx, 12);
    split.target = {TargetMode::SplitYield, 0, 4, 30, 8, 0};
    const Plan plan = computePlan(split);
    ASSERT_TRUE(plan.fits);

    // K = 0 applies the later yield everywhere, K >= N the first yield.
    for (auto [k, percent] : {std::pair{0, 8}, std::pair{-2, 8}, std::pair{12, 30}, std::pair{40, 30}}) {
        SCOPED_TRACE(k);
        split.target.topIssues = k;
        EXPECT_EQ(computePlan(split), computePlan(wholeYieldPlan(split, percent)));
    }
    // Between them, the first K issues follow the 30 % plan and then the
    // multiple may rest while the lower target still holds.
    const Plan first = computePlan(wholeYieldPlan(split, 30));
    EXPECT_EQ(std::vector(plan.issues.begin(), plan.issues.begin() + 4),
              std::vector(first.issues.begin(), first.issues.begin() + 4));
    EXPECT_NE(plan, first);
    for (const PlanIssue& row : plan.issues) EXPECT_GE(row.amounts.yieldBasisPoints, row.issue <= 4 ? 3000 : 800);
}

TEST(InvestPlan, RoundingDecidesWhetherTheYieldTargetIsMet) {
    EXPECT_EQ(roundedYield(99996, 1000000), 1000);  // 0.099996 shows as 10.00 % and meets 10
    PlanTarget ten{TargetMode::WholeYield, 10};
    EXPECT_TRUE(meetsTarget(ten, 1, {0, 1000000, 1099996, 99996, roundedYield(99996, 1000000)}));
    EXPECT_FALSE(meetsTarget(ten, 1, {0, 1000000, 1099949, 99949, roundedYield(99949, 1000000)}));

    // Issue 2 ends on an exact tie: at 19999 the yield -2 / 40000 is -0.005 %,
    // which rounds to the even 0.00 % and meets 0; at 19998 it rounds to -0.01 %.
    PlanInputs tie = wholeYieldPlan(gainPlan(2, 1, 1, 2, 0), 0);
    expectRows(computePlan(tie), {{1, 2, 2, 2, 0, 0}, {19999, 39998, 40000, 39998, -2, 0}});
}

TEST(InvestPlan, RoundedYieldIsHalfToEvenInBothDirections) {
    struct Case {
        std::int64_t gain, total, yield;
    };
    for (const Case& c : {Case{1, 20000, 0}, Case{3, 20000, 2}, Case{-1, 20000, 0}, Case{-3, 20000, -2},
                          Case{380, 600, 6333}, Case{-380, 600, -6333}, Case{2, 3, 6667}, Case{-2, 3, -6667},
                          Case{-600, 600, -10000}, Case{29, 100, 2900}}) {
        EXPECT_EQ(roundedYield(c.gain, c.total), c.yield) << c.gain << "/" << c.total;
    }
}

TEST(InvestPlan, AMetStartMultipleIsKeptAndTheMultipleNeverFalls) {
    PlanInputs in = defaultsOf(PlayType::Zx);
    in.startMultiple = 5;
    const Plan plan = computePlan(in);
    // Issue 2 would meet 100 yuan at 3 as well; the multiple stays 5 until
    // the gain at 5 falls short (issue 5: 4900 - 5000 < 100).
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plan.issues[i].multiple, 5);
    EXPECT_GT(plan.issues[4].multiple, 5);
}

TEST(InvestPlan, AnUnreachableTargetStopsThePlanAtTheIssueThatMissesIt) {
    // A prize not above twice the bets never earns a gain.
    Plan plan = computePlan(gainPlan(20, 100, 1, 200, 100));
    EXPECT_FALSE(plan.fits);
    EXPECT_TRUE(plan.issues.empty());
    // The first issue's yield does not depend on the multiple: 390 % stays 390 %.
    EXPECT_FALSE(computePlan(wholeYieldPlan(defaultsOf(PlayType::Zx), 391)).fits);
    // The multiple needed triples with every issue; issue 10 would need
    // more than 499,999 raises, so nine rows stay.
    plan = computePlan(gainPlan(20, 1, 1, 3, 100));
    EXPECT_FALSE(plan.fits);
    ASSERT_EQ(plan.issues.size(), 9u);
    EXPECT_EQ(plan.issues.front().multiple, 100);
}

TEST(InvestPlan, AtMost499999RaisesAreTriedPerIssue) {
    // One yuan of net gain per multiple: a gain target of G needs the multiple G.
    const Plan last = computePlan(gainPlan(1, 1, 1, 3, 500000));
    ASSERT_TRUE(last.fits);
    EXPECT_EQ(last.issues.at(0).multiple, 1 + kMaxRaises);
    EXPECT_FALSE(computePlan(gainPlan(1, 1, 1, 3, 500001)).fits);
    // Counted from the issue's own starting multiple, not from 1.
    EXPECT_EQ(computePlan(gainPlan(1, 1, 1000000, 3, 1499999)).issues.at(0).multiple, 1499999);
    EXPECT_FALSE(computePlan(gainPlan(1, 1, 1000000, 3, 1500000)).fits);
}

TEST(InvestPlan, LargestInputsStayExactAndInputsOutsideTheRangesAreRefused) {
    PlanInputs big = gainPlan(50, 1000, 1000000, 1000000, 2147483647);
    const Plan plan = computePlan(big);
    ASSERT_TRUE(plan.fits);
    const IssueAmounts& first = plan.issues.front().amounts;
    EXPECT_EQ(first.investment, 2000000000);
    EXPECT_EQ(first.prize, 1000000000000);
    EXPECT_EQ(plan.issues.back().amounts.totalInvestment, 100000000000);

    for (auto broken : {gainPlan(1, 0, 1, 980, 100), gainPlan(1, 100, 0, 980, 100), gainPlan(1, 1001, 1, 980, 100),
                        gainPlan(1, 100, 1000001, 980, 100), gainPlan(1, 100, 1, -1, 100),
                        gainPlan(kMaxIssueCount + 1, 100, 1, 980, 100)}) {
        EXPECT_THROW(computePlan(broken), std::invalid_argument);
    }
}

}  // namespace
}  // namespace cf::tools
