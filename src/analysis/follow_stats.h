#pragma once
// The follow statistics (跟随): for every value u of an item, how often each
// value w of the same item came out in the draw after a draw that had u.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stats_range.h"

namespace cf::analysis {

inline constexpr std::string_view kFollowThresholdDefault = "10";

struct TFollowimes {
    std::string Value;
    int Times = 0;
    bool operator==(const TFollowimes&) const = default;
};

struct TFollowQuery {
    std::string Value;
    std::vector<TFollowimes> Follows;  // every value of the item, in list order
    bool operator==(const TFollowQuery&) const = default;
};

// The counts of all pairs in one block: what the walk fills. For 单选三码
// that is a million counts, too many to hold as TFollowimes cheaply.
struct FollowTimes {
    std::vector<std::string> values;  // IndicatorValueList order
    std::vector<int> times;           // Times(u, w) at u * values.size() + w

    int at(std::size_t u, std::size_t w) const { return times[u * values.size() + w]; }
};

// One walk over the range, see countFollows.
FollowTimes countFollowTimes(const StatsScope& scope, std::string_view item);

// The counts as the window's arrays.
std::vector<TFollowQuery> followQueries(const FollowTimes& counts);

// One per value in IndicatorValueList order. Each draw of the range whose code
// is not empty and has u adds 1 to (u, w) for every w the next draw's code has
// (the next draw may lie outside the range; a draw without one adds nothing).
std::vector<TFollowQuery> countFollows(const StatsScope& scope, std::string_view item);

// The "跟随次数≥" text as a threshold; nullopt when it is not an integer.
std::optional<int> followThreshold(std::string_view text);

// Whether a count is shown red: the box is ticked, its text an integer, and the count not below it.
bool followMarked(int times, bool thresholdOn, std::string_view thresholdText);

// A grid row: 序号 (from 1), u, then Times for every w.
std::vector<std::string> followCells(const TFollowQuery& row, int number);

// Width of the value columns: 25 when there are 16 values or more and the
// value text is shorter than 4 characters, else 55.
int followColumnWidth(std::size_t valueCount, std::string_view value);

}  // namespace cf::analysis
