/*
 * Supplies the mask difference as the value the shared mask filter checks against the listed
 * differences.
 */
#include "core/filters/kinds/sub_flt.h"

#include "core/number/matching.h"

namespace cf::filters {

TSubFlt::TSubFlt() : MaskFilter("差值组合") {}

int TSubFlt::maskValue(std::string_view code, std::string_view mask) const {
    return number::maskDifference(code, mask);
}

}  // namespace cf::filters
