// Charts 77, 78 and 150-154: the 27 feature combinations.

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

std::vector<ChartDescription> featureCharts() { return {}; }

}  // namespace cf::analysis
