// The digit pair pages 31, 32 and 33.

#include "analysis/stat_pages.h"

namespace cf::analysis {

StatPage pairRelationPage(const StatPageInput&, int, int) { return {}; }

}  // namespace cf::analysis
