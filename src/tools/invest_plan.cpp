/*
 * Builds a betting plan issue by issue. The inputs are first checked against the widest ranges
 * over the play types. A MultipleSearch then picks each issue's multiple starting from the
 * previous one, and the amounts at that multiple are recorded and carried forward as the running
 * total. When an issue has no acceptable multiple, the plan ends there and is marked unfit.
 */
#include "tools/invest_plan.h"

#include <algorithm>
#include <stdexcept>

#include "tools/invest_play.h"
#include "tools/invest_search.h"

namespace cf::tools {

namespace {

constexpr PlayType kPlays[] = {PlayType::Zx, PlayType::Z3, PlayType::Z6};

// The widest range of a field over the play types.
constexpr IntField widest(IntField PlayFields::*field) {
    // Starts from the first play's range and widens it: prize maxima of 100000, 1000000 and
    // 1000000 give a prize range of 0..1000000.
    IntField r = playFields(kPlays[0]).*field;
    for (PlayType p : kPlays) {
        r.min = std::min(r.min, (playFields(p).*field).min);
        r.max = std::max(r.max, (playFields(p).*field).max);
    }
    return r;
}

constexpr bool within(std::int64_t value, IntField range) { return value >= range.min && value <= range.max; }

void requireCalculable(const PlanInputs& in) {
    // Only the upper bound of issueCount is checked; zero or fewer issues pass and give an empty
    // plan that fits.
    if (in.issueCount > kMaxIssueCount || !within(in.bets, widest(&PlayFields::bets)) ||
        !within(in.startMultiple, widest(&PlayFields::startMultiple)) || !within(in.prize, widest(&PlayFields::prize))) {
        throw std::invalid_argument("betting plan inputs out of range");
    }
}

}  // namespace

Plan computePlan(const PlanInputs& inputs, MultipleSearch search) {
    requireCalculable(inputs);
    Plan plan;
    std::int64_t multiple = inputs.startMultiple;
    std::int64_t total = 0;
    for (int issue = 1; issue <= inputs.issueCount; ++issue) {
        const auto found = search(inputs, issue, total, multiple);
        if (!found) {
            plan.fits = false;
            break;
        }
        multiple = *found;  // the next issue starts from here: never lower
        const IssueAmounts amounts = issueAmounts(inputs, total, multiple);
        plan.issues.push_back({issue, multiple, amounts});
        // The next issue's search starts from this issue's cumulative investment.
        total = amounts.totalInvestment;
    }
    return plan;
}

// The direct linear solution is the default search.
Plan computePlan(const PlanInputs& inputs) { return computePlan(inputs, firstMultipleDirect); }

}  // namespace cf::tools
