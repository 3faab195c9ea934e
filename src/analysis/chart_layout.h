#pragma once
// Lays a trend chart out left to right: each group appended after the last
// column holds the series at the same index, so groups and series stay in
// step and the column count follows from the groups.

#include <functional>
#include <string>

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

// A trend chart with no columns yet; the title is the caption followed by "图"
// unless it already ends so.
ChartDescription trendChart(int id, std::string caption, std::string name, std::string note);

// Appends a group of `width` columns after the chart's last column (from column
// 10 on) holding the series `make` builds for the group's first column; returns
// that column.
int appendGroup(ChartDescription& chart, int width, const std::function<ChartSeries(int column)>& make);

// A caption near the middle of the `width` columns from `column`.
void addCaption(ChartDescription& chart, int column, int width, std::string text);

}  // namespace cf::analysis
