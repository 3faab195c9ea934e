/*
 * Builds one class trend chart from a ClassTrend. It starts with a ten-column digit distribution
 * whose balls take their class colour. When positions is set, four three-column groups follow with
 * the class of 百, 十, 个 and 合值. Then each class gets a four-column group counting its digits 0 to
 * 3, and a ten-column 总体 group comes last. Every piece asks chartDigitClasses for the row's
 * digit-to-class table, and when that table is absent it draws nothing or keeps its default
 * colour.
 */
#include "analysis/chart_class_trend.h"

#include <utility>

#include "analysis/chart_layout.h"
#include "analysis/chart_series.h"
#include "core/number/code.h"

namespace cf::analysis {

namespace {

// How many of the three digits are in `classIndex`; -1 without classes.
int classCount(ChartClassFamily family, int classIndex, const ChartDraw& draw) {
    // The table maps each digit 0..9 to a class index, e.g. if the digits 3, 8, 8 map to 1, 0, 0,
    // class 0 counts 2 and class 1 counts 1.
    const auto classes = chartDigitClasses(family, draw);
    if (!classes) return -1;
    int count = 0;
    for (int p = 0; p < 3; ++p) {
        const int digit = draw.digit(p);
        // A missing digit makes the whole count -1 rather than a partial count, so the count
        // groups draw no ball for that row.
        if (digit < 0) return -1;
        count += (*classes)[static_cast<std::size_t>(digit)] == classIndex;
    }
    return count;
}

// The digits as unlinked balls in the colour of their class (the series'
// colour while the rows before give no classes).
ChartSeries colouredDigits(ChartClassFamily family, int column) {
    // Starts as black, unlinked digit balls from threeDigitsSeries, then wraps their marks to
    // recolour them.
    ChartSeries series = threeDigitsSeries(column, {}, kChartBlack);
    series.marks = [family, column, digits = std::move(series.marks)](const ChartDraw& draw, ChartMarks& out) {
        // Remembers where this series' marks begin, so only the balls it adds are recoloured and
        // marks already in out from other series are left alone.
        const auto first = out.size();
        digits(draw, out);
        const auto classes = chartDigitClasses(family, draw);
        if (!classes) return;
        // A ball's offset from column is its digit, which indexes the class table and then
        // kClassColours.
        for (auto m = out.begin() + static_cast<std::ptrdiff_t>(first); m != out.end(); ++m)
            m->colour = kClassColours[(*classes)[static_cast<std::size_t>(m->column - column)]];
    };
    return series;
}

// The class of a digit of the row: position 0-2, or 3 for 合值.
ChartValue positionClass(ChartClassFamily family, int position) {
    return [family, position](const ChartDraw& draw) {
        const auto classes = chartDigitClasses(family, draw);
        // -1 draws nothing: there are no classes yet, or the row is not a code.
        if (!classes || number::codeNumber(draw.code()) < 0) return -1;
        // Position 3 reads the 合值 through sumTail instead of a digit of the code.
        const int digit = position < 3 ? draw.digit(position) : sumTail(draw);
        return (*classes)[static_cast<std::size_t>(digit)];
    };
}

void addPositionClasses(ChartDescription& chart, const ClassTrend& trend) {
    const char* captions[] = {"百位", "十位", "个位", "合值"};
    // textSeries takes a vector, so the three symbols are copied into one.
    const std::vector<std::string> texts(trend.symbols.begin(), trend.symbols.end());
    for (int position = 0; position < 4; ++position) {
        const int at = appendGroup(chart, 3, [&](int column) {
            return textSeries(positionClass(trend.family, position), column, texts, kChartBlue);
        });
        for (int k = 0; k < 3; ++k) chart.labels.push_back({at + k, trend.symbols[static_cast<std::size_t>(k)]});
        addCaption(chart, at, 3, captions[position]);
    }
}

void addClassCounts(ChartDescription& chart, const ClassTrend& trend) {
    for (int k = 0; k < 3; ++k) {
        const ChartClassFamily family = trend.family;
        // family and k are captured by value because the value lambda outlives this loop
        // iteration.
        const int at = appendGroup(chart, 4, [family, k](int column) {
            return valueSeries([family, k](const ChartDraw& draw) { return classCount(family, k, draw); }, column);
        });
        // Counts run 0..3, so each class gets four columns with digit headers 0 to 3.
        chart.digitRuns.push_back(digitRun(at, 0, 3));
        addCaption(chart, at, 4, trend.names[static_cast<std::size_t>(k)] + "个数");
    }
}

void addOverall(ChartDescription& chart, const ClassTrend& trend) {
    const ChartClassFamily family = trend.family;
    const ChartValue overall = [family](const ChartDraw& draw) {
        // The counts are passed in class order 0, 1, 2, and each may be -1 when the row has no
        // classes.
        return overallClassValue(classCount(family, 0, draw), classCount(family, 1, draw), classCount(family, 2, draw));
    };
    const int at = appendGroup(chart, 10, [&](int column) { return valueSeries(overall, column, kChartBlue); });
    chart.digitRuns.push_back(digitRun(at));
    chart.splitLines.push_back(at + 5);
    addCaption(chart, at, 10, "总    体");
}

}  // namespace

ChartDescription classTrendChart(const ClassTrend& trend) {
    ChartDescription chart = trendChart(trend.id, trend.caption, trend.name, trend.note);
    // Groups appear in the order of these calls: digits, optional positions, counts, then 总体.
    // These calls add 10 + 12 + 12 + 10 = 44 columns with positions, and 32 without.
    const int digits = appendGroup(chart, 10, [&](int column) { return colouredDigits(trend.family, column); });
    chart.digitRuns.push_back(digitRun(digits));
    chart.splitLines.push_back(digits + 5);
    addCaption(chart, digits, 10, "号码分布");
    if (trend.positions) addPositionClasses(chart, trend);
    addClassCounts(chart, trend);
    addOverall(chart, trend);
    return chart;
}

}  // namespace cf::analysis
