#pragma once
// Which codes relate to any of a window's drawn values by a 历史开奖 kind. A
// long window holds up to 1000 distinct codes, so the relation of every code
// to every code is tabulated once per kind and process, and a window is then
// the union of its values' rows.

#include <bitset>
#include <string>
#include <vector>

#include "core/number/code.h"
#include "core/number/recent_draw_match.h"

namespace cf::filters {

using CodeSet = std::bitset<number::kCodeCount>;

CodeSet codesMatchingAny(number::RecentMatchKind kind, const std::vector<std::string>& values);

}  // namespace cf::filters
