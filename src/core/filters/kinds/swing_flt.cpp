/*
 * Gives each code the difference between its value of a line's item and the reference result's
 * value, for the item-value base to judge against the line's signed differences.
 */
#include "core/filters/kinds/swing_flt.h"

namespace cf::filters {

TSwingFlt::TSwingFlt() : ItemValueFilter("振幅过滤") {}

bool TSwingFlt::resolve(TSwingValSet& r, const FilterContext& context) const {
    const auto& indicators = context.indicators;
    r.referenceValue = r.column.valueOf(indicators.referenceResult, indicators);
    return ItemValueFilter::resolve(r, context);
}

std::optional<int> TSwingFlt::codeValue(const TSwingValSet& r, int codeNumber) const {
    const int value = r.column.value(codeNumber);
    // Either value being -1 leaves the code unconcerned by the line.
    if (value == -1 || r.referenceValue == -1) return std::nullopt;
    return value - r.referenceValue;
}

}  // namespace cf::filters
