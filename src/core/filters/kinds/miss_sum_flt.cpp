/*
 * 遗漏总值. missCounts walks the history once, newest record first, and notes for each position and
 * digit how many drawn records before the selected issue passed before that digit was found.
 * fillValues sums those counts over the mask's "Y" positions for every code. The line is refused
 * when no draw precedes the issue.
 */
#include "core/filters/kinds/miss_sum_flt.h"

#include <array>
#include <string>
#include <string_view>

#include "core/filters/kinds/history_context.h"

namespace cf::filters {

namespace {

// The miss count of every digit at every position, from one walk over the
// history that stops once every digit was found at every position.
using MissCounts = std::array<std::array<int, 10>, 3>;

MissCounts missCounts(number::MissKind kind, const number::IndicatorContext& ctx) {
    constexpr int kUnfound = -1;
    MissCounts counts;
    for (auto& position : counts) position.fill(kUnfound);
    // Three positions times ten digits; the walk stops once all thirty have been found.
    int open = 30;
    int passed = 0;  // drawn records before the issue walked so far
    auto found = [&](std::size_t position, char c) {
        if (c < '0' || c > '9') return;
        int& count = counts[position][static_cast<std::size_t>(c - '0')];
        if (count != kUnfound) return;
        // passed counts the drawn records walked before this one, so a digit in the latest draw
        // before the issue gets 0.
        count = passed;
        --open;
    };
    for (auto draw = ctx.history.rbegin(); draw != ctx.history.rend() && open > 0; ++draw) {
        const std::string& result = draw->result;
        // Undrawn records, and those not before the selected issue by text order, are skipped and
        // not counted in passed.
        if (result.empty() || !(std::string_view(draw->issue) < ctx.selectedIssue)) continue;
        for (std::size_t i = 0; i < result.size(); ++i) {
            if (kind == number::MissKind::SamePosition) {
                if (i < 3) found(i, result[i]);
            } else {
                // For any kind other than SamePosition, a digit anywhere in the result is found at
                // all three positions; result "512" marks 5, 1 and 2 at positions 0, 1 and 2.
                for (std::size_t position = 0; position < 3; ++position) found(position, result[i]);
            }
        }
        ++passed;
    }
    for (auto& position : counts)
        for (int& count : position)
            if (count == kUnfound) count = passed;
    return counts;
}

}  // namespace

TMissSumFlt::TMissSumFlt() : CodeValueFilter("遗漏总值") {}

bool TMissSumFlt::readHead(std::string_view left, std::string_view right, TMissSumSet& r) const {
    const auto kind = number::findMissKind(right);
    if (!kind) return false;
    r.mask = left;
    r.kind = right;
    r.missKind = *kind;
    return true;
}

bool TMissSumFlt::fillValues(TMissSumSet& r, const number::IndicatorContext& ctx) const {
    if (!hasDrawBefore(ctx)) return false;
    const MissCounts counts = missCounts(r.missKind, ctx);
    fillEach(r, [&](int n) {
        const std::string& code = number::codeText(n);
        int total = 0;
        for (std::size_t i = 0; i < 3; ++i)
            if (r.mask[i] == 'Y') total += counts[i][static_cast<std::size_t>(code[i] - '0')];
        return total;
    });
    return true;
}

}  // namespace cf::filters
