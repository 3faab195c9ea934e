#pragma once
// Small draw histories for the recommendation tests, with the context the
// main window would build for a selected issue.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/number/draw.h"
#include "core/number/history_walk.h"
#include "core/number/indicator_context.h"

namespace cf::test {

// (issue, result) pairs in history order.
inline std::vector<number::Draw> drawsOf(const std::vector<std::pair<std::string, std::string>>& records) {
    std::vector<number::Draw> draws;
    for (const auto& [issue, result] : records) draws.push_back({issue, result, "", ""});
    return draws;
}

// The selected issue with its reference result, the newest drawn before it.
inline number::IndicatorContext contextAt(std::span<const number::Draw> history, const std::string& issue) {
    const number::Draw* reference = number::latestDrawnBefore(history, issue);
    return {issue, reference ? reference->result : std::string(), history, 1};
}

}  // namespace cf::test
