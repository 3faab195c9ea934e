#pragma once
// Whether a code matches one of the last N draws before an issue
// (MatchesRecentDraw). The window's values depend only on the history and the
// issue: take them once with recentDrawValues, then test each code.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number/indicator_context.h"

namespace cf::number {

enum class RecentMatchKind {
    Same,            // 所有开奖: equal to the code
    Group3,          // 组三特征: a 组三 value box-equal to the code
    Group6,          // 组六特征: a value neither 组三 nor 豹子, box-equal to the code
    BoxPair,         // 组选两码: its first or last two digits are a box pair of the code
    FixedPair,       // 定位两码: same digits at positions 1-2 or at 2-3
    AnyPair,         // 任位两码: its first or last two digits are two consecutive positions of the code
    DifferencePair,  // 差值两码: same signed differences hundreds-tens and tens-ones
};

std::optional<RecentMatchKind> findRecentMatchKind(std::string_view name);

// The N newest records before `issue`, undrawn ones counted too, give their
// results (or trial numbers): the non-empty ones, newest first.
std::vector<std::string> recentDrawValues(std::string_view issue, bool useTry, int window, const IndicatorContext& ctx);

bool matchesDrawValue(RecentMatchKind kind, std::string_view code, std::string_view value);

bool MatchesRecentDraw(std::string_view kind, std::string_view code, std::string_view issue, bool useTry, int window,
                       const IndicatorContext& ctx);

}  // namespace cf::number
