/*
 * Turns the user's issue range and code source into a checked StatsScope over the draw history.
 * rangeIssues and defaultRange fill the range boxes. makeScope checks the chosen pair and records
 * the index of the draw whose issue equals max. inRange and code then answer per draw index, and
 * issues are compared as texts.
 */
#include "analysis/stats_range.h"

#include <algorithm>
#include <optional>

#include "data/lot_func.h"

namespace cf::analysis {

std::string_view drawCode(const number::Draw& draw, CodeSource source) {
    return source == CodeSource::TryNumber ? draw.tryNumber : draw.result;
}

std::vector<std::string> rangeIssues(std::span<const number::Draw> history, std::string_view selectedIssue) {
    std::vector<std::string> issues;
    // Walks the history backwards, so the issues come out in reverse stored order. An empty
    // selectedIssue keeps every issue.
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (selectedIssue.empty() || it->issue <= selectedIssue) issues.push_back(it->issue);
    return issues;
}

IssueRange defaultRange(std::span<const std::string> issuesNewestFirst) {
    if (issuesNewestFirst.empty()) return {};
    // Example: 300 issues give index 100, the 101st; 40 issues give index 39, the oldest.
    const std::size_t oldest = std::min(issuesNewestFirst.size(), kDefaultRangeDraws) - 1;
    return {issuesNewestFirst[oldest], issuesNewestFirst.front()};
}

bool StatsScope::inRange(std::size_t index) const {
    const std::string& issue = history[index].issue;
    return range.min <= issue && issue <= range.max;
}

std::string_view StatsScope::code(std::size_t index) const {
    // An index past the end gives an empty view, so a caller can ask for the draw after another
    // one without a bounds check.
    return index < history.size() ? drawCode(history[index], source) : std::string_view{};
}

namespace {

// Returns the first draw whose issue matches the text exactly.
std::optional<std::size_t> issueIndex(std::span<const number::Draw> history, std::string_view issue) {
    const auto it = std::find_if(history.begin(), history.end(),
                                 [&](const number::Draw& draw) { return draw.issue == issue; });
    if (it == history.end()) return std::nullopt;
    return static_cast<std::size_t>(it - history.begin());
}

base::Status notStored(std::string_view issue) {
    return base::Status::failure(std::string(kRangeNotStored) + data::T3DLotFunc::ConvertIssue(issue) +
                                 std::string(kRangeNotStoredEnd));
}

}  // namespace

ScopeResult makeScope(std::span<const number::Draw> history, IssueRange range, CodeSource source) {
    ScopeResult result;
    if (history.empty()) {
        result.status = base::Status::failure(std::string(kRangeNoDraws));
        return result;
    }
    // Each check returns at its first failure, so a missing min is reported before a missing max,
    // and both before the order test.
    if (!issueIndex(history, range.min)) {
        result.status = notStored(range.min);
        return result;
    }
    const auto last = issueIndex(history, range.max);
    if (!last) {
        result.status = notStored(range.max);
        return result;
    }
    if (range.min > range.max) {
        result.status = base::Status::failure(std::string(kRangeMinAboveMax));
        return result;
    }
    // last holds the index of the max issue's draw, found by the lookup above.
    result.scope = StatsScope{history, std::move(range), source, *last};
    return result;
}

}  // namespace cf::analysis
