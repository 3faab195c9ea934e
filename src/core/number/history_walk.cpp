/*
 * Searches the history from its newest end: findIssue scans indices downward for an exact issue,
 * and latestDrawnBefore stops forEachBefore at the first earlier record with a non-empty result.
 */
#include "core/number/history_walk.h"

namespace cf::number {

std::optional<std::size_t> findIssue(std::span<const Draw> history, std::string_view issue) {
    for (std::size_t i = history.size(); i-- > 0;)
        if (history[i].issue == issue) return i;
    return std::nullopt;
}

const Draw* latestDrawnBefore(std::span<const Draw> history, std::string_view issue) {
    const Draw* found = nullptr;
    forEachBefore(history, issue, [&](const Draw& draw) {
        if (!draw.result.empty()) found = &draw;
        return found == nullptr;
    });
    return found;
}

}  // namespace cf::number
