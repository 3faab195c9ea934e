#pragma once
// What the chart benchmarks share: the rows of the 100,000-draw history as
// the window loads them, the newest rows displayed, and the chart to measure.

#include <vector>

#include "analysis/chart_catalogue.h"
#include "analysis/chart_engine.h"
#include "analysis/chart_rows.h"
#include "draw_database.h"

namespace cf::bench {

inline constexpr int kDisplayedChartRows = 1000;

inline const std::vector<number::Draw>& chartDraws() {
    static const std::vector<number::Draw> history = makeDraws();
    return history;
}

inline std::vector<analysis::ChartRecord> chartRecords() {
    std::vector<analysis::ChartRecord> views;
    views.reserve(chartDraws().size());
    for (const auto& d : chartDraws()) views.push_back({d.issue, d.result, d.tryNumber, {}, {}});
    return views;
}

inline const std::vector<analysis::ChartRow>& loadedChartRows() {
    static const std::vector<analysis::ChartRow> rows = analysis::loadChartRows(chartRecords(), {});
    return rows;
}

// The newest kDisplayedChartRows rows, oldest first.
inline const std::vector<int>& displayedChartRows() {
    static const std::vector<int> shown = [] {
        const auto& loaded = loadedChartRows();
        return analysis::displayedChartRows(loaded, loaded[kDisplayedChartRows - 1].issue, loaded[0].issue);
    }();
    return shown;
}

// The chart of an identifier, or for 0 the trend chart with the most columns
// (the catalogue is only known at run time).
inline const analysis::ChartDescription* benchChart(int id) {
    if (id != 0) return analysis::findChart(id);
    const analysis::ChartDescription* widest = nullptr;
    for (const auto& chart : analysis::chartCatalogue())
        if (chart.kind == analysis::ChartKind::Trend && (!widest || chart.columns > widest->columns)) widest = &chart;
    return widest;
}

inline analysis::ChartInput chartInput(const analysis::ChartDescription* chart) {
    analysis::ChartInput input;
    input.chart = chart;
    input.loaded = loadedChartRows();
    input.displayed = displayedChartRows();
    return input;
}

}  // namespace cf::bench
