#include "analysis/follow_stats.h"

#include <charconv>

#include "analysis/value_membership.h"
#include "base/trim.h"
#include "base/utf8_chars.h"

namespace cf::analysis {

namespace {

constexpr std::size_t kNarrowFromValues = 16;
constexpr std::size_t kNarrowTextBelow = 4;
constexpr int kNarrowWidth = 25;
constexpr int kWideWidth = 55;

}  // namespace

std::vector<TFollowQuery> countFollows(const StatsScope& scope, std::string_view item) {
    ValueMembership membership(item);
    const auto& values = membership.values();
    // Times by (u, w), filled from the values each draw and its successor have.
    std::vector<int> times(values.size() * values.size(), 0);
    std::vector<int> current;
    for (std::size_t i = 0; i < scope.history.size(); ++i) {
        if (!scope.inRange(i) || i + 1 >= scope.history.size()) continue;
        const auto has = membership.of(scope.code(i));
        if (has.empty()) continue;
        current.assign(has.begin(), has.end());
        for (int w : membership.of(scope.code(i + 1)))
            for (int u : current) ++times[static_cast<std::size_t>(u) * values.size() + static_cast<std::size_t>(w)];
    }
    std::vector<TFollowQuery> rows(values.size());
    for (std::size_t u = 0; u < values.size(); ++u) {
        rows[u].Value = values[u];
        rows[u].Follows.reserve(values.size());
        for (std::size_t w = 0; w < values.size(); ++w) rows[u].Follows.push_back({values[w], times[u * values.size() + w]});
    }
    return rows;
}

std::optional<int> followThreshold(std::string_view text) {
    const std::string_view trimmed = base::trimmedView(text);
    int number = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    if (trimmed.empty() || error != std::errc{} || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return number;
}

bool followMarked(int times, bool thresholdOn, std::string_view thresholdText) {
    if (!thresholdOn) return false;
    const auto threshold = followThreshold(thresholdText);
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
