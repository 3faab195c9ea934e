#include "tools/invest_search.h"

#include "tools/invest_int128.h"

namespace cf::tools {

namespace {

// The issue's target as slope · m ≥ bound for the multiple m.
struct LinearCondition {
    Int128 slope;
    Int128 bound;
};

LinearCondition targetCondition(const PlanInputs& in, int issue, std::int64_t previousTotal) {
    // At multiple m: total = C + 2Bm, gain = (P − 2B)m − C.
    const Int128 cost = Int128{kBetPrice} * in.bets;
    const Int128 net = in.prize - cost;
    const Int128 c = previousTotal;
    if (auto percent = yieldTarget(in.target, issue)) {
        // The yield in basis points is 10000 · gain / total rounded half to
        // even; it reaches t = 100 · percent exactly when the quotient is at
        // least t − ½, since that tie rounds to the even t. With total > 0:
        // 20000 · gain ≥ k · total, k = 2t − 1.
        const Int128 k = 200 * Int128{*percent} - 1;
        return {20000 * net - k * cost, (20000 + k) * c};
    }
    return {net, Int128{in.target.gain} + c};
}

}  // namespace

std::optional<std::int64_t> firstMultipleDirect(const PlanInputs& inputs, int issue, std::int64_t previousTotal,
                                                std::int64_t from) {
    const auto [slope, bound] = targetCondition(inputs, issue, previousTotal);
    if (slope * from >= bound) return from;
    if (slope <= 0) return std::nullopt;  // raising the multiple never helps
    const Int128 first = (bound + slope - 1) / slope;  // bound > slope · from > 0
    if (first - from > kMaxRaises) return std::nullopt;
    return static_cast<std::int64_t>(first);
}

std::optional<std::int64_t> firstMultipleByStepping(const PlanInputs& inputs, int issue, std::int64_t previousTotal,
                                                    std::int64_t from) {
    for (std::int64_t m = from; m <= from + kMaxRaises; ++m) {
        if (meetsTarget(inputs.target, issue, issueAmounts(inputs, previousTotal, m))) return m;
    }
    return std::nullopt;
}

}  // namespace cf::tools
