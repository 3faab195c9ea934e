#pragma once
// 邻期组合 (TNearFlt): "D|"/"K|" kind "|" position ":" values, e.g.
// D|邻期位和|百位:9; a code matches when its digit at the position plus
// (邻期位和) or minus (邻期位差) the reference result's digit there, with no
// modulus, is one of the values. Refused without a reference result.

#include <string>

#include "core/filters/kinds/code_value_filter.h"
#include "core/number/reference_relation.h"

namespace cf::filters {

struct TNearSet : CodeValueRecord {
    std::string item;  // kind "|" position
    number::AdjacentItem adjacent{};
};

class TNearFlt : public CodeValueFilter<TNearSet> {
public:
    TNearFlt();

protected:
    bool readHead(std::string_view left, std::string_view right, TNearSet& r) const override;
    bool fillValues(TNearSet& r, const number::IndicatorContext& ctx) const override;
};

}  // namespace cf::filters
