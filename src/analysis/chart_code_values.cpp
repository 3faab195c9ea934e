/*
 * Adapts digit functions into ChartValue readers of a row, and lays out value columns that have
 * gaps or an open end. ofCode and ofCodeAndPrevious parse the row's code, and the previous row's,
 * returning -1 when one is not a code; listedValueSeries treats that as no ball. ChartValueColumns
 * maps listed values to columns by their position, and puts everything from cap on into one extra
 * column labelled "cap+". labels emits the matching headers, and valueRange builds evenly spaced
 * lists.
 */
#include "analysis/chart_code_values.h"

#include <algorithm>
#include <utility>

namespace cf::analysis {

ChartValue ofCode(std::function<int(number::Digits)> value) {
    return [value = std::move(value)](const ChartDraw& d) {
        // codeNumber's negative result marks a row without a code.
        const int n = number::codeNumber(d.code());
        return n < 0 ? -1 : value(number::Digits::of(n));
    };
}

ChartValue ofCodeAndPrevious(std::function<int(number::Digits now, number::Digits before)> value) {
    return [value = std::move(value)](const ChartDraw& d) {
        const int now = number::codeNumber(d.code());
        const int before = number::codeNumber(d.earlier(1));
        return now < 0 || before < 0 ? -1 : value(number::Digits::of(now), number::Digits::of(before));
    };
}

int ChartValueColumns::slotOf(int value) const {
    // With values {0, 2, 4, 6} and cap 8: 4 gives 2, 3 gives -1, and 11 gives 4, the column after
    // the listed ones. A listed value at or above cap never reaches the search.
    if (value >= cap) return static_cast<int>(values.size());
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

std::string ChartValueColumns::textOf(int value) const {
    // With cap 8, the value 11 shows "8+" and 4 shows "4".
    return std::to_string(std::min(value, cap)) + (value >= cap ? "+" : "");
}

std::vector<ChartLabel> ChartValueColumns::labels(int column) const {
    std::vector<ChartLabel> out;
    for (int value : values) out.push_back({column + slotOf(value), textOf(value)});
    // Adds the cap column's header, e.g. "8+", after the listed values.
    out.push_back({column + slotOf(cap), textOf(cap)});
    return out;
}

std::vector<int> valueRange(int first, int last, int step) {
    std::vector<int> values;
    // valueRange(0, 8, 2) gives 0, 2, 4, 6, 8; step must be positive for the loop to end.
    for (int v = first; v <= last; v += step) values.push_back(v);
    return values;
}

ChartSeries listedValueSeries(ChartValue value, int column, ChartValueColumns columns, ChartColour colour) {
    ChartSeries s;
    s.colour = colour;
    s.marks = [value = std::move(value), column, columns = std::move(columns)](const ChartDraw& d, ChartMarks& out) {
        const int v = value(d);
        // A negative value, such as ofCode's -1 for a non-code row, never reaches slotOf, and an
        // unlisted value draws no ball.
        const int slot = v < 0 ? -1 : columns.slotOf(v);
        if (slot >= 0) out.push_back({column + slot, columns.textOf(v)});
    };
    return s;
}

void addLabels(std::vector<ChartLabel>& labels, int column, const std::vector<std::string>& texts, int spacing) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        labels.push_back({column + spacing * static_cast<int>(i), texts[i]});
}

}  // namespace cf::analysis
