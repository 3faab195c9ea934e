// Charts 69-76, 79 and 110-118: the charts of derived values.

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

std::vector<ChartDescription> valueCharts() { return {}; }

}  // namespace cf::analysis
