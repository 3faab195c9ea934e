#pragma once
// The range assistant's settings that need no window: the item lists offered
// per filter, the issue range (two positions in the newest-first issue list)
// with its check, and the four range keys.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "core/number/draw.h"

namespace cf::analysis {

inline constexpr std::string_view kAssistantRangeError = "请设置比当前期号小的起始期号！！";
inline constexpr std::string_view kAssistantRangeErrorCaption = "期号设置错误";
// The default range length when the settings do not hold one.
inline constexpr int kAssistantDefaultLength = 50;

// The items offered for a filter: its own list for 个数过滤, 常用指标, 常用过滤
// and 单值排除, the standard list of 48 for any other name.
std::span<const std::string_view> assistantItems(std::string_view filterName);

// Positions in the newest-first issue list; -1 for a box without selection.
struct RangePositions {
    int upper = 0;
    int lower = -1;
    bool operator==(const RangePositions&) const = default;
};

// The two range boxes: every issue up to the selected one, newest first.
struct AssistantRange {
    std::vector<std::string> issues;
    RangePositions positions;

    std::string_view upperText() const { return textAt(positions.upper); }
    std::string_view lowerText() const { return textAt(positions.lower); }
    // lower <= issue <= upper as texts; an empty lower text admits every earlier issue.
    bool admits(std::string_view issue) const;

private:
    std::string_view textAt(int position) const;
};

// Upper at the selected issue, lower `defaultLength` issues before it (no
// selection when the list is shorter).
AssistantRange assistantRange(std::span<const number::Draw> history, std::string_view selectedIssue,
                              int defaultLength);

// Fails with kAssistantRangeError unless upper > lower as integers (a text
// that is no integer fails too); either text empty passes (nothing to check).
base::Status checkAssistantRange(const AssistantRange& range);

// The range keys; `last` is the last position of the issue list.
RangePositions narrowRange(RangePositions p, int last);  // F12
RangePositions widenRange(RangePositions p, int last);   // F11
RangePositions shiftNewer(RangePositions p);             // F9
RangePositions shiftOlder(RangePositions p, int last);   // F10

}  // namespace cf::analysis
