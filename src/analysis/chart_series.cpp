/*
 * Builds chart series whose marks callback turns one draw into column marks. A value series puts
 * its value's number at the column offset by the value. A text series puts a chosen text at spaced
 * columns, and a three-digits series puts one ball per distinct slot of the code's digits. Digit
 * sum and span are value helpers for such series.
 */
#include "analysis/chart_series.h"

#include <algorithm>
#include <utility>

namespace cf::analysis {

ChartSeries valueSeries(ChartValue value, int column, ChartColour colour, bool linked, int cap, std::string capText) {
    ChartSeries s;
    s.colour = colour;
    s.linked = linked;
    s.marks = [value = std::move(value), column, cap, capText = std::move(capText)](const ChartDraw& d,
                                                                                     ChartMarks& out) {
        const int v = value(d);
        // A negative value gives no mark.
        if (v < 0) return;
        // With cap > 0, values at or over the cap share the column at offset cap with capText: cap
        // 10 and value 13 mark column + 10. A cap of 0 turns this off.
        if (cap > 0 && v >= cap) {
            out.push_back({column + cap, capText});
            return;
        }
        out.push_back({column + v, std::to_string(v)});
    };
    return s;
}

ChartSeries textSeries(ChartValue value, int column, std::vector<std::string> texts, ChartColour colour, bool linked,
                       int spacing) {
    ChartSeries s;
    s.colour = colour;
    s.linked = linked;
    s.marks = [value = std::move(value), column, texts = std::move(texts), spacing](const ChartDraw& d,
                                                                                     ChartMarks& out) {
        const int v = value(d);
        // Values with no text give no mark.
        if (v < 0 || v >= static_cast<int>(texts.size())) return;
        // With spacing 2, value 1 marks column + 2.
        out.push_back({column + spacing * v, texts[static_cast<std::size_t>(v)]});
    };
    return s;
}

ChartSeries digitSeries(int position, int column, ChartColour colour) {
    return valueSeries([position](const ChartDraw& d) { return d.digit(position); }, column, colour);
}

ChartSeries threeDigitsSeries(int column, std::vector<int> slots, ChartColour colour) {
    ChartSeries s;
    s.colour = colour;
    s.linked = false;
    s.marks = [column, slots = std::move(slots)](const ChartDraw& d, ChartMarks& out) {
        // Only marks added by this call are checked for repeats, not marks already in `out`.
        const auto first = static_cast<std::ptrdiff_t>(out.size());
        for (int p = 0; p < 3; ++p) {
            const int digit = d.digit(p);
            if (digit < 0) continue;
            // With no slot table each digit takes the column at its own offset.
            const int slot = slots.empty() ? digit : slots[static_cast<std::size_t>(digit)];
            // A digit drawn twice is one ball.
            const bool seen = std::any_of(out.begin() + first, out.end(),
                                          [&](const ChartMark& m) { return m.column == column + slot; });
            if (!seen) out.push_back({column + slot, std::to_string(digit)});
        }
    };
    return s;
}

ChartDigitRun digitRun(int column, int first, int last) { return {first, last, {column}}; }

int digitSum(const ChartDraw& d) {
    int sum = 0;
    // A missing digit (negative) adds 0.
    for (int p = 0; p < 3; ++p) sum += std::max(d.digit(p), 0);
    return sum;
}

int digitSpan(const ChartDraw& d) {
    // Starting at lo 9 and hi 0 lets the first real digit set both; the code 555 gives 0.
    int lo = 9;
    int hi = 0;
    for (int p = 0; p < 3; ++p) {
        lo = std::min(lo, d.digit(p));
        hi = std::max(hi, d.digit(p));
    }
    return hi - lo;
}

}  // namespace cf::analysis
