#pragma once
// The values a selection list offers for an item (IndicatorValueList).

#include <string>
#include <string_view>
#include <vector>

#include "core/number/code_count_source.h"

namespace cf::number {

// Indicator names give their offered values; then the miss totals, the categories,
// the 个数 and 单码 items, the two- and three-digit items, the digit sets and the
// features have lists of their own; any other name gives what `source` stores for it.
std::vector<std::string> IndicatorValueList(std::string_view name,
                                            const CodeCountSource& source = defaultCodeCountSource());

}  // namespace cf::number
