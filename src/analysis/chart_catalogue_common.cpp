// Charts 11-25: the whole-code trend charts, the distribution and the bar charts.

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

std::vector<ChartDescription> commonCharts() { return {}; }

}  // namespace cf::analysis
