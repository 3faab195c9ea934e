#pragma once
// Building blocks of the chart descriptions: the series most charts share.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

// A quantity of a row: a value 0, 1, 2 ...; -1 when the row has none.
using ChartValue = std::function<int(const ChartDraw&)>;

// One ball at column + value with the value as its text; values at or above
// `cap` (when cap > 0) go to column + cap with the text `capText`, e.g. "20+".
ChartSeries valueSeries(ChartValue value, int column, ChartColour colour = kChartRed, bool linked = true,
                        int cap = 0, std::string capText = {});

// One ball at column + spacing × value with texts[value] as its text
// ("奇"/"偶", "A".."D"); spacing 2 leaves a free column between classes.
ChartSeries textSeries(ChartValue value, int column, std::vector<std::string> texts, ChartColour colour = kChartRed,
                       bool linked = true, int spacing = 1);

// The digit of a position (0 百, 1 十, 2 个) at column + digit.
ChartSeries digitSeries(int position, int column, ChartColour colour = kChartRed);

// The three digits as unlinked balls: digit d at column + slot[d] (the
// identity when `slots` is empty), each with the digit as text.
ChartSeries threeDigitsSeries(int column, std::vector<int> slots = {}, ChartColour colour = kChartRed);

// The digits 0-9 as numbers over the columns from `column`.
ChartDigitRun digitRun(int column, int first = 0, int last = 9);

// Digit helpers on a row.
int digitSum(const ChartDraw& d);   // 和数值 0-27
int digitSpan(const ChartDraw& d);  // 跨度: largest − smallest
inline int sumTail(const ChartDraw& d) { return digitSum(d) % 10; }  // 合值

}  // namespace cf::analysis
