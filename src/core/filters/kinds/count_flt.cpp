/*
 * Names 个数过滤; reading and matching come unchanged from ItemValueFilter.
 */
#include "core/filters/kinds/count_flt.h"

namespace cf::filters {

TCountFlt::TCountFlt() : ItemValueFilter("个数过滤") {}

}  // namespace cf::filters
