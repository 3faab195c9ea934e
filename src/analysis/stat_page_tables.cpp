// The value tables 12, 13, 14 and 18.

#include "analysis/stat_pages.h"

namespace cf::analysis {

StatPage commonDataPage(const StatPageInput&) { return {}; }
StatPage sumDataPage(const StatPageInput&) { return {}; }
StatPage drawnCodesPage(const StatPageInput&) { return {}; }
StatPage featurePage(const StatPageInput&) { return {}; }

}  // namespace cf::analysis
