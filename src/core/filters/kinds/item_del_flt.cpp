/*
 * 单值排除 inherits all its reading and matching from ItemValueFilter.
 */
#include "core/filters/kinds/item_del_flt.h"

namespace cf::filters {

TItemDelFlt::TItemDelFlt() : ItemValueFilter("单值排除") {}

}  // namespace cf::filters
