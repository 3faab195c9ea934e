/*
 * 012路过滤 reuses TOddEvenFlt under its own name; only classValue differs.
 */
#include "core/filters/kinds/lu012_flt.h"

namespace cf::filters {

T012LuFlt::T012LuFlt() : TOddEvenFlt("012路过滤") {}

}  // namespace cf::filters
