/*
 * Counts, for every pair of values (u, w) of an item, how often a draw with u was followed by a
 * draw with w, in one flat n × n vector. followQueries reshapes that vector into one row per value
 * for the window. The threshold helpers decide which counts are shown red, and followColumnWidth
 * sizes the value columns.
 */
#include "analysis/follow_stats.h"

#include <charconv>

#include "analysis/value_membership.h"
#include "base/trim.h"
#include "base/utf8_chars.h"

namespace cf::analysis {

namespace {

// Columns are narrowed only when there are at least 16 values and the value text is under 4
// characters.
constexpr std::size_t kNarrowFromValues = 16;
constexpr std::size_t kNarrowTextBelow = 4;
constexpr int kNarrowWidth = 25;
constexpr int kWideWidth = 55;

}  // namespace

FollowTimes countFollowTimes(const StatsScope& scope, std::string_view item) {
    ValueMembership membership(item);
    FollowTimes counts{membership.values(), {}};
    const std::size_t n = counts.values.size();
    counts.times.assign(n * n, 0);
    std::vector<int> current;
    for (std::size_t i = 0; i < scope.history.size(); ++i) {
        // The final draw of the whole history has no next draw and adds nothing. The next draw
        // itself need not be in the range.
        if (!scope.inRange(i) || i + 1 >= scope.history.size()) continue;
        const auto has = membership.of(scope.code(i));
        if (has.empty()) continue;
        current.assign(has.begin(), has.end());  // the next call may reuse the span
        for (int w : membership.of(scope.code(i + 1)))
            for (int u : current) ++counts.times[static_cast<std::size_t>(u) * n + static_cast<std::size_t>(w)];
    }
    return counts;
}

std::vector<TFollowQuery> followQueries(const FollowTimes& counts) {
    const std::size_t n = counts.values.size();
    std::vector<TFollowQuery> rows(n);
    for (std::size_t u = 0; u < n; ++u) {
        rows[u].Value = counts.values[u];
        rows[u].Follows.reserve(n);
        for (std::size_t w = 0; w < n; ++w) rows[u].Follows.push_back({counts.values[w], counts.at(u, w)});
    }
    return rows;
}

std::vector<TFollowQuery> countFollows(const StatsScope& scope, std::string_view item) {
    return followQueries(countFollowTimes(scope, item));
}

std::optional<int> followThreshold(std::string_view text) {
    const std::string_view trimmed = base::trimmedView(text);
    int number = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    // The whole trimmed text must be an integer: "10a", "1.5" and an empty text all give nullopt.
    if (trimmed.empty() || error != std::errc{} || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return number;
}

bool followMarked(int times, bool thresholdOn, std::string_view thresholdText) {
    if (!thresholdOn) return false;
    const auto threshold = followThreshold(thresholdText);
    // An unparsable threshold marks nothing, even while ticked.
    return threshold && times >= *threshold;
}

std::vector<std::string> followCells(const TFollowQuery& row, int number) {
    std::vector<std::string> cells{std::to_string(number), row.Value};
    for (const auto& follow : row.Follows) cells.push_back(std::to_string(follow.Times));
    return cells;
}

int followColumnWidth(std::size_t valueCount, std::string_view value) {
    const bool narrow = valueCount >= kNarrowFromValues && base::characterCount(value) < kNarrowTextBelow;
    return narrow ? kNarrowWidth : kWideWidth;
}

}  // namespace cf::analysis
