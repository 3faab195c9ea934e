#pragma once
// What the history-based indicators read: the issue the bets are for, the
// result drawn just before it, and the draw history. Owned by the caller
// (the main window) and passed explicitly. The owner of the history may lend
// its IssueCache, so that what depends only on an issue is found once.

#include <span>
#include <string>

#include "core/number/draw.h"

namespace cf::number {

class IssueCache;

struct IndicatorContext {
    std::string selectedIssue;
    std::string referenceResult;    // newest result before selectedIssue; empty when none
    std::span<const Draw> history;  // ascending start time, undrawn rows included
    int gameId = 1;
    const IssueCache* cache = nullptr;  // of `history`; none computes every time
};

// A context with no issue, no reference result and no history.
inline const IndicatorContext& emptyContext() {
    static const IndicatorContext empty;
    return empty;
}

}  // namespace cf::number
