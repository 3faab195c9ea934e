/*
 * Supplies the masked digit sum as the value the shared mask filter checks against the listed
 * sums.
 */
#include "core/filters/kinds/sum_end_flt.h"

#include <string>

#include "core/number/matching.h"

namespace cf::filters {

TSumEndFlt::TSumEndFlt() : MaskFilter("合值组合") {}

int TSumEndFlt::maskValue(std::string_view code, std::string_view mask) const { return number::maskSum(code, mask); }

}  // namespace cf::filters
