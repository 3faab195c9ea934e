#pragma once
// What the history-based indicators read: the issue the bets are for, the
// result drawn just before it, and the draw history. Owned by the caller
// (the main window) and passed explicitly.

#include <span>
#include <string>

#include "core/number/draw.h"

namespace cf::number {

struct IndicatorContext {
    std::string selectedIssue;
    std::string referenceResult;    // newest result before selectedIssue; empty when none
    std::span<const Draw> history;  // ascending start time, undrawn rows included
    int gameId = 1;
};

// A context with no issue, no reference result and no history.
inline const IndicatorContext& emptyContext() {
    static const IndicatorContext empty;
    return empty;
}

}  // namespace cf::number
