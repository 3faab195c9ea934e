#pragma once
// Miss totals: how many drawn issues before an issue have passed since each
// digit of a code last appeared.

#include <optional>
#include <string_view>

#include "core/number/indicator_context.h"

namespace cf::number {

enum class MissKind {
    SamePosition,  // "同位遗漏总值": the digit drawn at the same position
    AnyPosition,   // "数字遗漏总值": the digit drawn at any position
};

std::optional<MissKind> findMissKind(std::string_view name);

// Drawn records before `issue` (issues compare as texts), newest first, passed before
// the first one that holds `digit` (at `position` 0-2 for SamePosition); every such
// record when none holds it.
int missCount(MissKind kind, std::string_view issue, int position, char digit, const IndicatorContext& ctx);

// The sum of missCount over the positions whose mask letter is "Y"; 0 for an unknown kind.
int MissTotal(std::string_view kind, std::string_view issue, std::string_view code, std::string_view mask,
              const IndicatorContext& ctx);

}  // namespace cf::number
