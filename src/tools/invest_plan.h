#pragma once
// The betting plan ("倍投"): for each issue of a run, the multiple to play so
// that a win in that issue still meets the target. The multiple starts at
// the start multiple and is only ever raised.

#include <cstdint>
#include <optional>
#include <vector>

namespace cf::tools {

enum class TargetMode {
    WholeYield = 0,  // every issue's yield at least `yield` percent
    SplitYield = 1,  // `firstYield` for issues 1..topIssues, `laterYield` after them
    Gain = 2,        // cumulative gain at least `gain` yuan
};

struct PlanTarget {
    TargetMode mode = TargetMode::Gain;
    int yield = 10;
    int topIssues = 10;
    int firstYield = 10;
    int laterYield = 10;
    int gain = 100;
};

struct PlanInputs {
    int issueCount = 20;  // no issues when 0 or below
    std::int64_t bets = 0;
    std::int64_t startMultiple = 0;
    std::int64_t prize = 0;
    PlanTarget target;
};

// The largest issue count computed. With the play types' ranges it keeps every
// amount far inside 64 bits (a multiple grows by at most kMaxRaises per issue).
inline constexpr int kMaxIssueCount = 1000;

// Raises tried per issue before the plan is declared unfit.
inline constexpr std::int64_t kMaxRaises = 499999;

// One bet costs 2 yuan.
inline constexpr std::int64_t kBetPrice = 2;

// The amounts of one issue at one multiple, in yuan. The yield is the
// cumulative gain over the cumulative investment rounded to four decimals
// (half to even), kept exactly as hundredths of a percent.
struct IssueAmounts {
    std::int64_t investment = 0;
    std::int64_t totalInvestment = 0;
    std::int64_t prize = 0;
    std::int64_t gain = 0;  // prize minus total investment: the plan's net if it wins here
    std::int64_t yieldBasisPoints = 0;
    bool operator==(const IssueAmounts&) const = default;
};

struct PlanIssue {
    int issue = 0;  // from 1
    std::int64_t multiple = 0;
    IssueAmounts amounts;
    bool operator==(const PlanIssue&) const = default;
};

struct Plan {
    std::vector<PlanIssue> issues;
    bool fits = true;  // false: the issue after the last one could not meet the target
    bool operator==(const Plan&) const = default;
};

IssueAmounts issueAmounts(const PlanInputs& inputs, std::int64_t previousTotal, std::int64_t multiple);

// gain / total rounded half to even to hundredths of a percent; total > 0.
std::int64_t roundedYield(std::int64_t gain, std::int64_t total);

// The yield target of an issue in percent; nothing in the gain mode.
std::optional<int> yieldTarget(const PlanTarget& target, int issue);

bool meetsTarget(const PlanTarget& target, int issue, const IssueAmounts& amounts);

// How the multiple of one issue is found: the first multiple from `from` on,
// at most kMaxRaises above it, whose amounts meet the target; nothing when
// there is none.
using MultipleSearch = std::optional<std::int64_t> (*)(const PlanInputs& inputs, int issue,
                                                       std::int64_t previousTotal, std::int64_t from);

// Throws std::invalid_argument for inputs outside the play types' ranges or
// an issue count above kMaxIssueCount; callers check them first.
Plan computePlan(const PlanInputs& inputs, MultipleSearch search);
Plan computePlan(const PlanInputs& inputs);

}  // namespace cf::tools
