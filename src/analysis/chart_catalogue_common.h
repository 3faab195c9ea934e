#pragma once
// The parts of charts 11-25, each in its own file; commonCharts() puts them together.

#include <string>
#include <vector>

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

// A trend chart with its names and its columns and groups given at once (not
// laid out group by group as chart_layout.h does), the rest left to fill.
ChartDescription fixedTrendChart(int id, std::string treeCaption, std::string title, std::string name, int columns,
                            std::string groups);

std::vector<ChartDescription> digitCharts();      // 11, 12, 16, 17, 18
std::vector<ChartDescription> classPairCharts();  // 13-15
std::vector<ChartDescription> sumTypeCharts();    // 19, 20
std::vector<ChartDescription> countCharts();      // 21-25

}  // namespace cf::analysis
