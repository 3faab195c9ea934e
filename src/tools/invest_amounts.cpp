/*
 * Computes one issue's amounts at a given multiple and checks them against the plan target. The
 * plan builder and the stepping search call these for each multiple they try.
 */
#include "tools/invest_int128.h"
#include "tools/invest_plan.h"

namespace cf::tools {

IssueAmounts issueAmounts(const PlanInputs& inputs, std::int64_t previousTotal, std::int64_t multiple) {
    IssueAmounts a;
    // Example: multiple 3 with 100 bets costs 3 · 100 · 2 = 600 yuan for this issue.
    a.investment = multiple * inputs.bets * kBetPrice;
    a.totalInvestment = previousTotal + a.investment;
    a.prize = multiple * inputs.prize;
    // Gain subtracts the cost of every issue so far, not only this issue's.
    a.gain = a.prize - a.totalInvestment;
    a.yieldBasisPoints = roundedYield(a.gain, a.totalInvestment);
    return a;
}

std::int64_t roundedYield(std::int64_t gain, std::int64_t total) {
    // Exact integer rounding: a floating quotient would misplace ties and
    // values such as 0.29 · 100 = 28.999…
    const Int128 scaled = Int128{gain} * 10000;
    Int128 quotient = scaled / total;
    Int128 remainder = scaled % total;
    // Int128 / and % truncate toward zero: -7 / 2 gives quotient -3 and remainder -1, which become
    // -4 and 1 here.
    if (remainder < 0) {  // make it the floor
        --quotient;
        remainder += total;
    }
    const Int128 twice = 2 * remainder;
    // Half to even: gain 1 over total 20000 scales to quotient 0 with remainder 10000, an exact
    // tie, and stays 0 because 0 is even.
    if (twice > total || (twice == total && quotient % 2 != 0)) ++quotient;
    return static_cast<std::int64_t>(quotient);
}

std::optional<int> yieldTarget(const PlanTarget& target, int issue) {
    switch (target.mode) {
        case TargetMode::WholeYield: return target.yield;
        case TargetMode::SplitYield: return issue <= target.topIssues ? target.firstYield : target.laterYield;
        case TargetMode::Gain: break;
    }
    return std::nullopt;
}

bool meetsTarget(const PlanTarget& target, int issue, const IssueAmounts& amounts) {
    // Percent targets compare in basis points, so a 10 percent target needs yieldBasisPoints of at
    // least 1000.
    if (auto percent = yieldTarget(target, issue)) return amounts.yieldBasisPoints >= std::int64_t{*percent} * 100;
    return amounts.gain >= target.gain;
}

}  // namespace cf::tools
