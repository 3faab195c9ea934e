/*
 * Builds trend chart descriptions: an empty chart, then column groups appended left to right, each
 * with the series for its first column, and captions placed over column ranges.
 */
#include "analysis/chart_layout.h"

#include <algorithm>
#include <utility>

#include "base/utf8_chars.h"

namespace cf::analysis {

namespace {

constexpr int kFixedColumns = 10;

}  // namespace

ChartDescription trendChart(int id, std::string caption, std::string name, std::string note) {
    ChartDescription chart;
    chart.id = id;
    chart.title = caption.ends_with("图") ? caption : caption + "图";
    chart.treeCaption = std::move(caption);
    chart.name = std::move(name);
    chart.note = std::move(note);
    chart.captionOffset = 4;
    return chart;
}

int appendGroup(ChartDescription& chart, int width, const std::function<ChartSeries(int column)>& make) {
    // The first group starts at column 10 even when the chart has fewer columns.
    const int from = std::max(chart.columns, kFixedColumns);
    if (!chart.groups.empty()) chart.groups += ':';
    // Each group is recorded as its 1-based first and last column, with ':' between groups; a
    // first group of width 5 gives "11,15".
    chart.groups += std::to_string(from + 1) + ',' + std::to_string(from + width);
    chart.columns = from + width;
    chart.series.push_back(make(from));
    return from;
}

// Roughly centred over the columns: a caption glyph is about 14 pixels wide.
void addCaption(ChartDescription& chart, int column, int width, std::string text) {
    const int glyphs = static_cast<int>(base::characterCount(text));
    // Shifts the caption right by half the spare pixels, counted in whole cells: 5 columns (120
    // px) with 2 glyphs (28 px) give (120 − 28) / 48 = 1. Text wider than the columns starts at
    // `column`.
    chart.captions.push_back({column + std::max(0, (width * 24 - glyphs * 14) / 48), std::move(text)});
}

}  // namespace cf::analysis
