/*
 * Names the common-indicator filter; all parsing and judging comes from ItemValueFilter.
 */
#include "core/filters/kinds/sum_flt.h"

namespace cf::filters {

TSumFlt::TSumFlt() : ItemValueFilter("常用指标") {}

}  // namespace cf::filters
