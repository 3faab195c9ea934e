#include "core/filters/kinds/miss_sum_flt.h"

#include "core/filters/kinds/history_context.h"

namespace cf::filters {

namespace {

// The miss count of every digit at every position: 30 walks over the history
// instead of three per code.
using MissCounts = std::array<std::array<int, 10>, 3>;

MissCounts missCounts(number::MissKind kind, const number::IndicatorContext& ctx) {
    MissCounts counts{};
    for (int position = 0; position < 3; ++position)
        for (int digit = 0; digit < 10; ++digit)
            counts[position][digit] =
                number::missCount(kind, ctx.selectedIssue, position, static_cast<char>('0' + digit), ctx);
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
