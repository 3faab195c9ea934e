/*
 * The name is passed on so derived kinds such as 012路过滤 reuse this class under their own names.
 */
#include "core/filters/kinds/odd_even_flt.h"

namespace cf::filters {

TOddEvenFlt::TOddEvenFlt(std::string name) : ItemValueFilter(std::move(name)) {}

}  // namespace cf::filters
