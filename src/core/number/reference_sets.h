#pragma once
// The ten digits split by how they relate to the reference result and the
// recent draws, each set written as its digits ascending ("0379").

#include <string>
#include <string_view>

#include "core/number/indicator_context.h"

namespace cf::number {

struct NeighbourDigitSets {
    std::string neighbour;  // 邻: next to a digit of the reference (0 only with 1, 9 only with 8)
    std::string isolated;   // 孤
    std::string repeated;   // 传: the digits of the reference
};

struct RepeatDigitSets {
    std::string repeated;  // 复: the digits of the reference result
    std::string skipped;   // 隔: the digits of the draw before the reference draw, not in 复
    std::string middle;    // 中: in neither
};

struct HeatDigitSets {
    std::string cold;  // 冷: in at most one of the seven newest drawn results before the issue
    std::string hot;   // 热: in three or more
    std::string warm;  // 温: in exactly two
};

NeighbourDigitSets NeighbourSets(std::string_view reference);
// The draw before the reference draw is the newest drawn record before the
// reference draw's issue; without one, 隔 is empty.
RepeatDigitSets RepeatSets(const IndicatorContext& ctx);
// Over the drawn records only, newest first, at most seven (fewer when the
// history holds fewer).
HeatDigitSets HeatSets(const IndicatorContext& ctx);

}  // namespace cf::number
