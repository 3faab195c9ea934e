/*
 * Maps an item of the scale list to a factor and a factor to the chart's pixel sizes, then sizes
 * the trend panel from those sizes.
 */
#include "analysis/chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace cf::analysis {

namespace {

constexpr int kScaleCount = 12;  // -1倍, then 1 to 6 in steps of 0.5

int scaled(double value, double factor) { return static_cast<int>(std::lround(value * factor)); }

}  // namespace

std::vector<std::string> chartScaleNames() {
    std::vector<std::string> names{"-1倍"};
    // Item i has i + 1 halves: i = 1 gives "1 倍", i = 2 gives "1.5倍" and i = 11 gives "6 倍".
    for (int i = 1; i < kScaleCount; ++i) {
        const int halves = i + 1;  // 1 倍 = two halves
        names.push_back(halves % 2 == 0 ? std::to_string(halves / 2) + " 倍" : std::to_string(halves / 2) + ".5倍");
    }
    return names;
}

// Index 0 (the "-1倍" item) and below give 0.8; index 1 gives 1.0 and index 11 gives 6.0.
double chartScaleFactor(int index) { return index <= 0 ? 0.8 : (index + 1) / 2.0; }

ChartGeometry chartGeometry(double factor) {
    ChartGeometry g;
    // The line never rounds down to 0, even at factor 0.8.
    g.line = std::max(1, scaled(1, factor));
    g.cell = scaled(24, factor);
    g.ball = g.cell - 4;
    g.ballText = scaled(8, factor);
    g.text = scaled(10, factor);
    g.titleText = scaled(32, factor);
    g.titleHeight = scaled(76, factor);
    return g;
}

ChartPanelSize chartPanelSize(const ChartGeometry& g, int columns, int modelRows) {
    // The prediction row is added before the cap; kExtraChartRows fixed rows come on top of the
    // capped rows.
    const int rows = std::min(modelRows + 1, kMaxDrawnChartRows);
    return {columns * g.cell, (rows + kExtraChartRows) * g.cell + g.titleHeight};
}

// Converts at 2.83 pixels per millimetre, truncating.
int chartMillimetres(int pixels) { return static_cast<int>(pixels / 2.83); }

}  // namespace cf::analysis
