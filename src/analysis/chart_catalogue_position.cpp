// Charts 30-36, 40-46 and 50-56: the charts of one position.

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

std::vector<ChartDescription> positionCharts() { return {}; }

}  // namespace cf::analysis
