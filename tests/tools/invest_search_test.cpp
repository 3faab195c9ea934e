// The direct search must give exactly what testing one multiple after the
// other gives: the first multiple, from the previous issue's on, whose
// rounded yield or gain meets the target.

#include "tools/invest_search.h"

#include <gtest/gtest.h>

#include <random>

namespace cf::tools {
namespace {

std::string describe(const PlanInputs& in) {
    const PlanTarget& t = in.target;
    return "issues " + std::to_string(in.issueCount) + " bets " + std::to_string(in.bets) + " start " +
           std::to_string(in.startMultiple) + " prize " + std::to_string(in.prize) + " mode " +
           std::to_string(static_cast<int>(t.mode)) + " yield " + std::to_string(t.yield) + " K " +
           std::to_string(t.topIssues) + " " + std::to_string(t.firstYield) + "/" + std::to_string(t.laterYield) +
           " gain " + std::to_string(t.gain);
}

class Inputs {
public:
    PlanInputs next() {
        PlanInputs in;
        in.issueCount = pick(1, 12);
        in.bets = chance(4) ? pick(1, 1000) : pick(1, 20);
        in.startMultiple = chance(5) ? pick(1, 1000000) : pick(1, 4);
        // Mostly a prize that can pay off, sometimes one that cannot.
        in.prize = chance(8) ? pick(0, 2 * static_cast<int>(in.bets)) : 2 * in.bets + pick(1, 40 * in.bets);
        in.target.mode = static_cast<TargetMode>(pick(0, 2));
        in.target.yield = percent();
        in.target.topIssues = pick(-1, 13);
        in.target.firstYield = percent();
        in.target.laterYield = percent();
        in.target.gain = chance(6) ? pick(-2000, 0) : pick(0, 3000);
        return in;
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int oneIn) { return pick(1, oneIn) == 1; }
    int percent() { return chance(5) ? pick(-120, 400) : pick(0, 30); }

    std::mt19937 rng_{20240611};
};

TEST(InvestSearch, DirectSearchGivesTheSamePlansAsSteppingByOne) {
    Inputs inputs;
    int unfit = 0;
    int rows = 0;
    for (int n = 0; n < 3000; ++n) {
        const PlanInputs in = inputs.next();
        const Plan direct = computePlan(in, firstMultipleDirect);
        // Every unfit plan costs the stepping search 499,999 tries: 150 do.
        if (!direct.fits && ++unfit > 150) continue;
        ASSERT_EQ(direct, computePlan(in, firstMultipleByStepping)) << describe(in);
        rows += static_cast<int>(direct.issues.size());
    }
    EXPECT_GT(unfit, 150);
    EXPECT_GT(rows, 10000);
}

TEST(InvestSearch, TiesAtTheTargetAreDecidedAlike) {
    // Previous totals chosen so that the yield at some multiple m lies
    // exactly half a basis point below the target: that tie rounds up to the
    // (even) target, so m meets it and m - 1 does not.
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int ties = 0;
    while (ties < 300) {
        PlanInputs in{1, pick(1, 1000), 1, 0, PlanTarget{TargetMode::WholeYield, pick(-99, 300)}};
        in.prize = pick(0, 1000000);
        const std::int64_t m = pick(1, 3000);
        // 20000 * ((P - 2B) m - C) == (200 T - 1) (C + 2B m), solved for C.
        const std::int64_t k = 200 * std::int64_t{in.target.yield} - 1;
        const std::int64_t numerator = m * (20000 * (in.prize - 2 * in.bets) - 2 * in.bets * k);
        if (numerator <= 0 || numerator % (20000 + k) != 0) continue;
        const std::int64_t previousTotal = numerator / (20000 + k);
        ++ties;
        const std::int64_t from = std::max<std::int64_t>(1, m - pick(0, 50));
        ASSERT_EQ(firstMultipleDirect(in, 1, previousTotal, from), m) << describe(in) << " total " << previousTotal;
        ASSERT_EQ(firstMultipleByStepping(in, 1, previousTotal, from), m);
    }
}

}  // namespace
}  // namespace cf::tools
