#pragma once
// Chart 118, 分类二码走势: the draw's two-code class by 012路.

#include "analysis/chart_catalogue.h"

namespace cf::analysis {

ChartDescription twoCodeTrendChart();

}  // namespace cf::analysis
