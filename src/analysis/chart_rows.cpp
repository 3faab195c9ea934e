/*
 * Turns the ascending history records into loaded chart rows, newest first, keeping only the
 * chosen source's records and thinning them by the span. The loaded list's positions are the
 * indices that displayedChartRows returns. chartRangeIssues gives the same issues oldest first for
 * the range lists. Issues compare by their leading integer value.
 */
#include "analysis/chart_rows.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace cf::analysis {

namespace {

const char* const kSourceNames[] = {"开奖号码走势", "单期走势", "双期走势", "反序走势", "试机号码走势",
                                    "1机走势",      "2机走势",  "1球走势",  "2球走势",  "1机1球走势",
                                    "1机2球走势",   "2机1球走势", "2机2球走势"};
// The first four source names are offered for every game.
constexpr int kCommonSources = 4;

// Reads the leading digits; an issue that does not start with a digit gives 0.
std::int64_t issueNumber(std::string_view issue) {
    std::int64_t value = 0;
    std::from_chars(issue.data(), issue.data() + issue.size(), value);
    return value;
}

// The machine and ball a source keeps ("" = any).
std::pair<std::string_view, std::string_view> machineBall(ChartSource source) {
    switch (source) {
    case ChartSource::Machine1: return {"1", ""};
    case ChartSource::Machine2: return {"2", ""};
    case ChartSource::Ball1: return {"", "1"};
    case ChartSource::Ball2: return {"", "2"};
    case ChartSource::M1B1: return {"1", "1"};
    case ChartSource::M1B2: return {"1", "2"};
    case ChartSource::M2B1: return {"2", "1"};
    case ChartSource::M2B2: return {"2", "2"};
    default: return {"", ""};
    }
}

bool keptBySource(const ChartRecord& r, ChartSource source) {
    // Parity comes from the issue's last character; an empty issue or a non-digit last character
    // counts as even.
    const char last = r.issue.empty() ? '0' : r.issue.back();
    const bool odd = last >= '0' && last <= '9' && (last - '0') % 2 == 1;
    if (source == ChartSource::Odd && !odd) return false;
    if (source == ChartSource::Even && odd) return false;
    const auto [machine, ball] = machineBall(source);
    // An empty machine or ball requirement accepts any value.
    return (machine.empty() || r.machine == machine) && (ball.empty() || r.ball == ball);
}

std::string reversed(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

}  // namespace

std::vector<std::string> chartSourceNames(int gameId) {
    const int count = gameId == kMachineBallGame ? static_cast<int>(std::size(kSourceNames)) : kCommonSources;
    return {kSourceNames, kSourceNames + count};
}

std::vector<ChartRow> loadChartRows(std::span<const ChartRecord> ascending, const ChartLoadOptions& options) {
    std::vector<ChartRow> rows;
    const bool machineGame = options.gameId == kMachineBallGame;
    const bool reverse = options.source == ChartSource::Reversed;
    int skip = 0;
    for (auto it = ascending.rbegin(); it != ascending.rend(); ++it) {
        if (!keptBySource(*it, options.source)) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        // After each kept record the next `span` records of the source are skipped: span 2 keeps
        // the 1st, 4th and 7th newest matching records.
        skip = options.span;
        ChartRow row;
        row.issue = std::string(it->issue);
        row.code = reverse ? reversed(it->result) : std::string(it->result);
        // For the machine-ball game a missing trial number becomes "000".
        row.tryCode = it->tryCode.empty() && machineGame ? std::string("000") : std::string(it->tryCode);
        // The trial number is reversed only for the machine-ball game; for other games it stays as
        // read.
        if (reverse && machineGame) row.tryCode = reversed(row.tryCode);
        row.machine = std::string(it->machine);
        row.ball = std::string(it->ball);
        row.loadedIndex = static_cast<int>(rows.size());
        rows.push_back(row);
        // The swapped row follows at once, so a combined record takes two consecutive loaded
        // indices, while the span still counts records.
        if (options.combined) {
            std::swap(row.code, row.tryCode);
            row.loadedIndex = static_cast<int>(rows.size());
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<std::string> chartRangeIssues(std::span<const ChartRow> loaded) {
    std::vector<std::string> issues;
    issues.reserve(loaded.size());
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) issues.push_back(it->issue);
    return issues;
}

int defaultChartFrom(std::size_t issueCount, int draws) {
    if (issueCount == 0) return -1;
    const int newest = static_cast<int>(issueCount) - 1;
    // With 100 issues and draws 30 the result is 99 − 29 = 70, giving 30 entries; draws of 0 or
    // less give the newest issue.
    return std::max(0, newest - std::max(draws - 1, 0));
}

std::vector<int> displayedChartRows(std::span<const ChartRow> loaded, std::string_view from, std::string_view to) {
    const std::int64_t a = issueNumber(from);
    const std::int64_t b = issueNumber(to);
    std::vector<int> shown;
    // Equal issue numbers, including two issues that both read as 0, show nothing.
    if (a == b) return shown;
    const std::int64_t lo = std::min(a, b);
    const std::int64_t hi = std::max(a, b);
    // `loaded` is newest first: walking it backwards gives oldest first.
    for (int i = static_cast<int>(loaded.size()) - 1; i >= 0; --i) {
        const std::int64_t issue = issueNumber(loaded[static_cast<std::size_t>(i)].issue);
        if (issue >= lo && issue <= hi) shown.push_back(i);
    }
    // When from > to, the oldest-first list is turned newest first.
    if (a > b) std::reverse(shown.begin(), shown.end());
    return shown;
}

}  // namespace cf::analysis
