/*
 * Counts how many drawn records before an issue have passed since a digit last appeared, and sums
 * that count over the positions a mask selects. MissTotal resolves its kind name first and gives 0
 * when the name is unknown.
 */
#include "core/number/miss_total.h"

#include <algorithm>

namespace cf::number {

std::optional<MissKind> findMissKind(std::string_view name) {
    if (name == "同位遗漏总值") return MissKind::SamePosition;
    if (name == "数字遗漏总值") return MissKind::AnyPosition;
    return std::nullopt;
}

int missCount(MissKind kind, std::string_view issue, int position, char digit, const IndicatorContext& ctx) {
    auto holds = [&](const std::string& result) {
        if (kind == MissKind::AnyPosition) return result.find(digit) != std::string::npos;
        return position >= 0 && static_cast<std::size_t>(position) < result.size() && result[position] == digit;
    };
    int passed = 0;
    // Walks from the history's last record backwards. Records with no result, and those whose
    // issue text is not less than `issue`, are skipped without counting.
    for (auto draw = ctx.history.rbegin(); draw != ctx.history.rend(); ++draw) {
        if (draw->result.empty() || !(std::string_view(draw->issue) < issue)) continue;
        if (holds(draw->result)) break;
        ++passed;
    }
    return passed;
}

int MissTotal(std::string_view kind, std::string_view issue, std::string_view code, std::string_view mask,
              const IndicatorContext& ctx) {
    const auto missKind = findMissKind(kind);
    if (!missKind) return 0;
    int total = 0;
    // Only the first three positions are summed. For example, code "385" with mask "YNY" adds the
    // miss of 3 at position 0 and of 5 at position 2.
    for (std::size_t i = 0; i < std::min({code.size(), mask.size(), std::size_t{3}}); ++i)
        if (mask[i] == 'Y') total += missCount(*missKind, issue, static_cast<int>(i), code[i], ctx);
    return total;
}

}  // namespace cf::number
