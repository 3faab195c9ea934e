// The trend pages 11, 15, 16 and 17.

#include "analysis/stat_pages.h"

namespace cf::analysis {

StatPage commonTrendPage(const StatPageInput&) { return {}; }
StatPage commonTrendPage2(const StatPageInput&) { return {}; }
StatPage positionTrendPage(const StatPageInput&) { return {}; }
StatPage commonTrendPage3(const StatPageInput&) { return {}; }

}  // namespace cf::analysis
