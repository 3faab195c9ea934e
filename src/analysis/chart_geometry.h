#pragma once
// The trend chart's geometry at a scale ("图形比例："), in pixels.

#include <string>
#include <vector>

namespace cf::analysis {

struct ChartGeometry {
    int line = 1;        // thin line; thick lines are twice it
    int cell = 24;       // column width and row height
    int ball = 20;
    int ballText = 8;
    int text = 10;
    int titleHeight = 76;
    int titleText = 25;

    int thickLine() const { return 2 * line; }
    int columnX(int column) const { return cell * column; }
    // Top of the model row r (the header rows come first).
    int rowY(int row) const { return titleHeight + cell * (row + 2); }
};

inline constexpr int kFixedChartColumns = 10;
inline constexpr int kExtraChartRows = 9;
inline constexpr int kMaxDrawnChartRows = 1000;

// The items of "图形比例：" ("-1倍", "1 倍", "1.5倍" ... "6 倍") and their factors.
std::vector<std::string> chartScaleNames();
double chartScaleFactor(int index);
// Geometry after choosing factor f, each value rounded to the nearest integer
// (title text 32f, ball the cell − 4). A reload starts from ChartGeometry{}.
ChartGeometry chartGeometry(double factor);

// Panel size of a trend chart: rows = model rows + 1 (the prediction row),
// capped at kMaxDrawnChartRows.
struct ChartPanelSize {
    int width = 0;
    int height = 0;
};
ChartPanelSize chartPanelSize(const ChartGeometry& g, int columns, int modelRows);

// "长：…mm" / "宽：…mm" of the note panel.
int chartMillimetres(int pixels);

}  // namespace cf::analysis
