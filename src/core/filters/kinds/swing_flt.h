#pragma once
// 振幅过滤 (TSwingFlt): "D|"/"K|" item ":" signed differences, e.g.
// D|和数值:-3,3; a code matches when its value of the item minus the
// reference result's is one of them. A line does not concern a code when
// either value is -1 (no reference result, for one).

#include "core/filters/kinds/item_value_filter.h"

namespace cf::filters {

struct TSwingValSet : ItemValueRecord {
    int referenceValue = -1;  // the item's value of the reference result
};

class TSwingFlt : public ItemValueFilter<TSwingValSet> {
public:
    TSwingFlt();

protected:
    bool resolve(TSwingValSet& r, const FilterContext& context) const override;
    std::optional<int> codeValue(const TSwingValSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
