// Charts 61-68: the partition tables.

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

std::vector<ChartDescription> tableCharts() { return {}; }

}  // namespace cf::analysis
