#pragma once
// The class trend charts (邻孤传, 复隔中, 冷温热, 大中小, 012路 走势): the digits
// as balls coloured by class, optionally the class of 百, 十, 个 and 合值, the
// count of each class among the three digits and the 总体 value of the counts.

#include <array>
#include <string>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_digit_classes.h"

namespace cf::analysis {

struct ClassTrend {
    int id = 0;
    std::string caption;
    std::string name;
    std::string note;
    ChartClassFamily family{};
    std::array<std::string, 3> symbols;  // ball texts and labels: "邻", "孤", "传"
    std::array<std::string, 3> names;    // in captions: "邻号", "孤号", "传号"
    bool positions = false;              // also the class of 百, 十, 个 and 合值
};

// The ball colour of each class.
inline constexpr ChartColour kClassColours[] = {kChartRed, kChartBlue, kChartGreen};

ChartDescription classTrendChart(const ClassTrend& trend);

}  // namespace cf::analysis
