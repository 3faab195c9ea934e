#pragma once
// The issue range and the code source of the query statistics: which draws a
// query walks, and which of a draw's codes it looks at.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "core/number/draw.h"

namespace cf::analysis {

inline constexpr std::string_view kRangeNoDraws = "没有开奖数据，无法统计！";
inline constexpr std::string_view kRangeMinAboveMax = "起始期号大于截止期号，请重新选择！";
// Followed by the issue in its display form and kRangeNotStoredEnd.
inline constexpr std::string_view kRangeNotStored = "期号 ";
inline constexpr std::string_view kRangeNotStoredEnd = " 不在开奖数据中，请重新选择！";
// How many newest draws the default range holds.
inline constexpr std::size_t kDefaultRangeDraws = 101;

// Issues in stored form. A draw is in the range when min <= issue <= max as texts.
struct IssueRange {
    std::string min;
    std::string max;
    bool operator==(const IssueRange&) const = default;
};

// "号码类型": "开奖号码" (the result) or "试机号码" (the trial number).
enum class CodeSource { Result, TryNumber };
inline constexpr std::string_view kCodeSourceNames[] = {"开奖号码", "试机号码"};

std::string_view drawCode(const number::Draw& draw, CodeSource source);

// The issues of the range boxes: every draw whose issue is not greater than
// `selectedIssue` (all draws when it is empty), newest first.
std::vector<std::string> rangeIssues(std::span<const number::Draw> history, std::string_view selectedIssue);

// max = the first (newest) issue, min = the 101st or the last; both empty when there is none.
IssueRange defaultRange(std::span<const std::string> issuesNewestFirst);

// A checked range over a history: what every computation walks. The history
// must outlive it.
struct StatsScope {
    std::span<const number::Draw> history;
    IssueRange range;
    CodeSource source = CodeSource::Result;
    std::size_t last = 0;  // index of the range's last draw: the draw whose issue equals max

    bool inRange(std::size_t index) const;
    // The code of the draw at `index`; empty past the end of the history.
    std::string_view code(std::size_t index) const;
};

struct ScopeResult {
    base::Status status = base::Status::success();
    StatsScope scope;  // meaningful only when status is ok
};

// Fails with kRangeNoDraws, the kRangeNotStored message (min checked first) or
// kRangeMinAboveMax when the range cannot be walked.
ScopeResult makeScope(std::span<const number::Draw> history, IssueRange range,
                      CodeSource source = CodeSource::Result);

}  // namespace cf::analysis
