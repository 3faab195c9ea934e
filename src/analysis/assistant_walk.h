#pragma once
// The draw walk of the range and tolerance assistants: every drawn record of
// the range, oldest first, with the two drawn results before it, and the
// range assistant's quantity of one draw.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/assistant_range.h"
#include "core/number/draw.h"
#include "core/number/indicator.h"

namespace cf::analysis {

// One draw as the quantity sees it: p and q are the drawn results before it.
struct WalkStep {
    std::size_t index = 0;  // in the history
    const number::Draw* draw = nullptr;
    std::string_view p;
    std::string_view q;
};

using DrawValueFn = std::function<int(const WalkStep&)>;

struct AssistantPoint {
    std::string issue;
    std::string result;
    int value = 0;
};

// The first draw's p is "000" when nothing was drawn before it; its q is
// "000" too when `seedQ` (the trend view), else it stays empty.
std::vector<AssistantPoint> walkRange(std::span<const number::Draw> history, const AssistantRange& range,
                                      bool seedQ, const DrawValueFn& value);

// 数字遗漏总值 of a code at successive records, kept while walking forward:
// per character the count of drawn records up to its last occurrence.
class RunningMissTotal {
public:
    explicit RunningMissTotal(std::span<const number::Draw> history) : history_(history) {}
    // The miss total of `code` at the record `index`, over the drawn records
    // before it. Indices must not decrease from call to call.
    int at(std::size_t index, std::string_view code);

private:
    std::span<const number::Draw> history_;
    std::size_t next_ = 0;  // records before it are counted
    int drawn_ = 0;
    std::array<int, 256> seenAt_{};  // drawn_ after the character's last occurrence; 0: never
};

// DrawValue of the range assistant for one item.
class RangeDrawValue {
public:
    RangeDrawValue(std::span<const number::Draw> history, std::string_view item);
    int operator()(const WalkStep& step);

private:
    std::string item_;
    std::optional<number::IndicatorId> id_;
    RunningMissTotal misses_;
};

// The trend point label: characters 3 to 10 of the issue (3 to 7 in the
// media assistant and the miss statistics).
inline constexpr std::size_t kTrendLabelLength = 8;
inline constexpr std::size_t kShortTrendLabelLength = 5;
std::string trendLabel(std::string_view issue, std::size_t length = kTrendLabelLength);

}  // namespace cf::analysis
