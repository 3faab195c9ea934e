#pragma once
// Expanding the digit selections of the three positions into bet codes.

#include <string>
#include <variant>

#include "core/bets/code_conversions.h"
#include "core/bets/digit_selection.h"

namespace cf::bets {

enum class PlayType { Straight = 0, Box = 1 };
// Box subtypes: 0 "组选合投" (组三 and 组六), 1 "组３单投", 2 "组６单投".
inline constexpr int kBoxBoth = 0;
inline constexpr int kBoxGroup3 = 1;
inline constexpr int kBoxGroup6 = 2;

struct EmptyPosition {
    std::string message;  // "请选择投第一位投注号码。" for the first empty position
};

// Straight play: every combination, hundreds outermost. Box play: the 组三
// pass and/or the 组六 pass, each box form once; 豹子 never enter.
std::variant<CodeList, EmptyPosition> generateCodes(const Selections& selections, PlayType type, int boxSubtype);

}  // namespace cf::bets
