/*
 * Holds the range assistant's logic that needs no window: the item list each filter offers, how
 * the issue range is built, checked and tested for membership, and how the four range keys move
 * its two positions. A smaller position means a newer issue, so a normal range has upper below
 * lower. The key functions take and return plain RangePositions; storing the result back into an
 * AssistantRange is the caller's job.
 */
#include "analysis/assistant_range.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "analysis/stats_range.h"

namespace cf::analysis {

namespace {

constexpr std::array<std::string_view, 16> kCountItems = {
    "奇数个数", "偶数个数", "大数个数", "小数个数", "大奇个数", "大偶个数", "小奇个数", "小偶个数",
    "0路个数",  "1路个数",  "2路个数",  "大号个数", "小号个数", "中号个数", "质数个数", "合数个数",
};

constexpr std::array<std::string_view, 37> kIndicatorItems = {
    "和数值",    "跨度值",    "码距值",    "平均值",    "合值",      "余数值",    "AC值",   "最大数",
    "中间数",    "最小数",    "百位数",    "十位数",    "个位数",    "百加十",    "百加个", "十加个",
    "百减十",    "百减个",    "十减个",    "奇码和",    "偶码和",    "大码和",    "小码和", "质码和",
    "合码和",    "积尾和",    "位积和",    "反位积和",  "平均位积和", "除3余数和", "除4余数和",
    "除5余数和", "除6余数和", "除7余数和", "百十间距",  "十个间距",  "百个间距",
};

constexpr std::array<std::string_view, 17> kCommonItems = {
    "奇数个数", "大数个数", "和数值", "跨度值", "码距值",   "平均值", "余数值", "遗传值", "合值",
    "AC值",     "最大数",   "中间数", "最小数", "遗漏总值", "积尾和", "位积和", "合值跨度",
};

constexpr std::array<std::string_view, 40> kSingleValueItems = {
    "和数值",    "跨度值",    "码距值",    "平均值",    "合值",       "余数值",    "AC值",      "遗传值",
    "最大数",    "中间数",    "最小数",    "百位数",    "十位数",     "个位数",    "百加十",    "百加个",
    "十加个",    "百减十",    "百减个",    "十减个",    "奇码和",     "偶码和",    "大码和",    "小码和",
    "质码和",    "合码和",    "遗漏总值",  "积尾和",    "位积和",     "反位积和",  "平均位积和", "合值跨度",
    "除3余数和", "除4余数和", "除5余数和", "除6余数和", "除7余数和",  "百十间距",  "十个间距",  "百个间距",
};

constexpr std::array<std::string_view, 48> kStandardItems = {
    "奇数个数",  "偶数个数",  "大数个数",  "小数个数",  "大奇个数",   "大偶个数", "小奇个数", "小偶个数",
    "和数值",    "跨度值",    "码距值",    "遗传值",    "平均值",     "余数值",   "合值",     "AC值",
    "最小数",    "中间数",    "最大数",    "遗漏总值",  "百加十",     "十加个",   "百加个",   "百减十",
    "十减个",    "百减个",    "奇码和",    "偶码和",    "大码和",     "小码和",   "积尾和",   "位积和",
    "反位积和",  "平均位积和", "除3余数和", "除4余数和", "除5余数和", "除6余数和", "除7余数和", "合值跨度",
    "质数个数",  "合数个数",  "0路个数",   "1路个数",   "2路个数",    "大号个数", "中号个数", "小号个数",
};

// Accepts only a text that is entirely a decimal integer. "105" gives a value; "", "12a" or a
// number too large for int64 give nothing.
std::optional<std::int64_t> toInt64(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::span<const std::string_view> assistantItems(std::string_view filterName) {
    if (filterName == "个数过滤") return kCountItems;
    if (filterName == "常用指标") return kIndicatorItems;
    if (filterName == "常用过滤") return kCommonItems;
    if (filterName == "单值排除") return kSingleValueItems;
    return kStandardItems;
}

std::string_view AssistantRange::textAt(int position) const {
    // Out-of-range positions, -1 included, read as an empty text instead of failing.
    if (position < 0 || static_cast<std::size_t>(position) >= issues.size()) return {};
    return issues[static_cast<std::size_t>(position)];
}

bool AssistantRange::admits(std::string_view issue) const {
    // Issues are compared as texts, not numbers. An empty lower text sorts below every issue, and
    // an empty upper text admits only an empty issue.
    return lowerText() <= issue && issue <= upperText();
}

AssistantRange assistantRange(std::span<const number::Draw> history, std::string_view selectedIssue,
                              int defaultLength) {
    AssistantRange range{rangeIssues(history, selectedIssue), {}};
    // Position 0 is the selected issue itself, the newest in the list.
    range.positions.upper = range.issues.empty() ? -1 : 0;
    // With 100 issues and a length of 50, the lower box selects position 50. With exactly 50
    // issues it has no selection.
    const bool fits = defaultLength >= 0 && static_cast<std::size_t>(defaultLength) < range.issues.size();
    range.positions.lower = fits ? defaultLength : -1;
    return range;
}

base::Status checkAssistantRange(const AssistantRange& range) {
    const std::string_view upper = range.upperText(), lower = range.lowerText();
    if (upper.empty() || lower.empty()) return base::Status::success();
    const auto u = toInt64(upper), l = toInt64(lower);
    // Upper has to be strictly greater, so equal issues such as 105 and 105 fail.
    if (u && l && *u > *l) return base::Status::success();
    return base::Status::failure(std::string(kAssistantRangeError));
}

RangePositions narrowRange(RangePositions p, int last) {
    // A range of one issue, or an inverted one, collapses onto upper. Otherwise each end moves one
    // step inward where it can: {0,50} with last 99 becomes {1,49}.
    if (p.upper >= p.lower) return {p.upper, p.upper};
    if (p.lower > 0) --p.lower;
    if (p.upper < last) ++p.upper;
    return p;
}

RangePositions widenRange(RangePositions p, int last) {
    // Each end moves one step outward until it reaches the end of the list: {1,49} with last 99
    // becomes {0,50}.
    if (p.upper > 0) --p.upper;
    if (p.lower < last) ++p.lower;
    return p;
}

RangePositions shiftNewer(RangePositions p) {
    // Both ends move one step newer together, which keeps the length; at position 0 nothing moves.
    if (p.upper > 0) return {p.upper - 1, p.lower - 1};
    return p;
}

RangePositions shiftOlder(RangePositions p, int last) {
    // Both ends move one step older only while lower has room: {0,50} with last 99 becomes {1,51}.
    if (p.lower < last) return {p.upper + 1, p.lower + 1};
    return p;
}

}  // namespace cf::analysis
