#pragma once
// Chart quantities read from a row's digits (and the previous draw's), and the
// series whose columns do not simply follow the value 0, 1, 2 ...

#include <functional>
#include <string>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_series.h"
#include "core/number/code.h"

namespace cf::analysis {

// A quantity of the row's code; -1 (no ball) when the row holds no code.
ChartValue ofCode(std::function<int(number::Digits)> value);
// A quantity of the row's code and the previous draw's; -1 when either is missing.
ChartValue ofCodeAndPrevious(std::function<int(number::Digits now, number::Digits before)> value);

// The digit of a position: 0 百, 1 十, 2 个.
constexpr int digitAt(number::Digits d, int position) { return position == 0 ? d.h : position == 1 ? d.t : d.u; }

// The columns of a quantity with gaps or an open end: one column per listed
// value, in order, then one for every value from `cap` on, shown as "cap+".
struct ChartValueColumns {
    std::vector<int> values;
    int cap = 0;

    // The column offset of a value; -1 for a value below the cap that is not listed.
    int slotOf(int value) const;
    std::string textOf(int value) const;
    // The header labels of the columns from `column`.
    std::vector<ChartLabel> labels(int column) const;
};

// first, first + step ... up to last.
std::vector<int> valueRange(int first, int last, int step = 1);

// A ball at column + slotOf(value) with the value, or "cap+", as its text.
ChartSeries listedValueSeries(ChartValue value, int column, ChartValueColumns columns, ChartColour colour = kChartRed);

// Labels of texts over consecutive columns from `column`, `spacing` apart.
void addLabels(std::vector<ChartLabel>& labels, int column, const std::vector<std::string>& texts, int spacing = 1);

}  // namespace cf::analysis
