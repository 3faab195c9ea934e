#pragma once
// The history filter dialogs' item lists, and the lines their "全部=>>" adds:
// one "D|" line per item, removing the codes whose value repeats the one the
// reference result had.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/number/indicator_context.h"

namespace cf::app {

inline constexpr std::array<std::string_view, 2> kMissSumKinds = {"同位遗漏总值", "数字遗漏总值"};
// Every mask of "Y" (position counted) and "n" with at least one "Y".
inline constexpr std::array<std::string_view, 7> kPositionMasks = {"YYY", "YYn", "YnY", "Ynn", "nYY", "nYn", "nnY"};
inline constexpr std::array<std::string_view, 2> kNearKinds = {"邻期位和", "邻期位差"};
inline constexpr std::array<std::string_view, 3> kPositionNames = {"百位", "十位", "个位"};
inline constexpr std::array<std::string_view, 2> kChangeModes = {"H", "C"};
inline constexpr std::array<std::string_view, 2> kChangeTypes = {"2D", "1D"};

// 遗漏总值: the reference result's miss total as it stood when it was drawn
// (counted before the reference draw), per kind and mask (14 lines). None
// without a reference result.
std::vector<std::string> missSumAllLines(const number::IndicatorContext& ctx);

// 邻期组合: the reference result against the draw before it, per kind and
// position (6 lines). None unless both are codes.
std::vector<std::string> nearAllLines(const number::IndicatorContext& ctx);

// 3D变换: the reference result's transforms, per mode and type (4 lines).
// None without a reference result.
std::vector<std::string> changeAllLines(const number::IndicatorContext& ctx);

}  // namespace cf::app
