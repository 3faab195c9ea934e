#pragma once
// Walks over the draw history (ascending start time) shared by the history
// computations. "Before X" means the issue text compares less than X.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/number/draw.h"

namespace cf::number {

// Calls visit(draw) for every record before `issue`, newest first, until visit
// returns false.
template <class Visit>
void forEachBefore(std::span<const Draw> history, std::string_view issue, Visit visit) {
    for (auto draw = history.rbegin(); draw != history.rend(); ++draw)
        if (std::string_view(draw->issue) < issue && !visit(*draw)) return;
}

// Index of the newest record whose issue is exactly `issue`.
std::optional<std::size_t> findIssue(std::span<const Draw> history, std::string_view issue);

// The newest record before `issue` that has a result; null when there is none.
const Draw* latestDrawnBefore(std::span<const Draw> history, std::string_view issue);

}  // namespace cf::number
