/*
 * Names 大小过滤; everything except classValue is inherited from 奇偶过滤.
 */
#include "core/filters/kinds/big_small_flt.h"

namespace cf::filters {

TBigSmallFlt::TBigSmallFlt() : TOddEvenFlt("大小过滤") {}

}  // namespace cf::filters
