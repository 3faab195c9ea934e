// The miss tables 21 to 25.

#include "analysis/stat_pages.h"

namespace cf::analysis {

StatPage commonMissPage(const StatPageInput&) { return {}; }
StatPage classMissPage(const StatPageInput&) { return {}; }
StatPage typeMissPage(const StatPageInput&) { return {}; }
StatPage sumMissPage(const StatPageInput&) { return {}; }
StatPage positionClassMissPage(const StatPageInput&) { return {}; }

}  // namespace cf::analysis
