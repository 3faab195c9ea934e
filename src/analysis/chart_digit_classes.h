#pragma once
// Three-way splits of the ten digits for a chart row: by the digit alone
// (大中小, 012路) or by the rows before it (邻孤传, 复隔中, 冷温热). Classes 0, 1
// and 2 follow the symbol order of the feature strings of the same name.

#include <array>
#include <optional>

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

enum class ChartClassFamily {
    Neighbour,      // 邻 孤 传 against the previous row
    Repeat,         // 复 隔 中 against the two previous rows
    Heat,           // 冷 温 热 over the seven previous rows
    HighMiddleLow,  // 大 中 小
    Route,          // 0路 1路 2路
};

// The class of each digit 0-9.
using ChartDigitClasses = std::array<int, 10>;

// The classes for the row; nothing when the rows before it do not give them
// (邻孤传 needs the previous row, 复隔中 the two previous rows, 冷温热 at least
// one of the seven previous rows, fewer counting as they come).
std::optional<ChartDigitClasses> chartDigitClasses(ChartClassFamily family, const ChartDraw& draw);

// The position 0-26 of the row's feature string (the classes of 百, 十 and 个
// read in base 3); -1 when the code is not three digits.
int classFeatureIndex(const ChartDigitClasses& classes, const ChartDraw& draw);

// 总体: 0-9 from how many of the three digits are in the first, second and third
// class, ordered by the first count, then the second (0 three of the third
// class, 5 one of each, 9 three of the first); -1 unless they make three.
int overallClassValue(int first, int second, int third);

}  // namespace cf::analysis
