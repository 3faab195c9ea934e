#pragma once
// The bet result analysis ("投注结果分析"): how often each digit occurs at each
// position, and how many bets of each shape a stretch of the bet result holds.

#include <array>
#include <optional>
#include <string_view>

#include "core/bets/code_conversions.h"

namespace cf::tools {

inline constexpr std::array<std::string_view, 3> kAnalysisTitles = {"百位号码出现次数", "十位号码出现次数",
                                                                    "个位号码出现次数"};

// Serial numbers counted from 1, both ends included.
struct SerialRange {
    int first = 1;
    int last = 0;
};

struct ResultAnalysis {
    // [position][digit]: hundreds, tens, ones.
    std::array<std::array<int, 10>, 3> digits{};
    int group6 = 0;
    int group3 = 0;
    int leopard = 0;
    int count = 0;   // bets taken
    int amount = 0;  // count × 2 yuan
};

// The bets whose serial number lies in `range` (all bets without one). A
// range reaching past the list takes the bets it covers; a first above the
// last takes none. A position that is not a digit counts toward no digit,
// a bet shorter than three characters toward no shape.
ResultAnalysis analyzeBets(const bets::CodeList& bets, std::optional<SerialRange> range);

}  // namespace cf::tools
