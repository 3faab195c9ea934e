#pragma once
// 余数过滤 (TModFlt): "D|"/"K|" item "/" divisor ":" remainders, e.g.
// D|和数值/3:0; a code matches when its value of the item mod the divisor is
// one of the remainders. A value of -1 (none) matches nothing.

#include <string>

#include "core/filters/kinds/dk_filter.h"
#include "core/filters/kinds/int_list.h"
#include "core/filters/kinds/item_column.h"

namespace cf::filters {

struct TModSet {
    bool remove = false;
    int divisor = 1;
    std::string item;
    std::string remainders;  // as written
    ItemColumn column;
    IntList list;
};

class TModFlt : public DkFilter<TModSet> {
public:
    TModFlt();

protected:
    std::optional<TModSet> readBody(const BodyFields& fields) const override;
    bool resolve(TModSet& r, const FilterContext& context) const override;
    LineMatch match(const TModSet& r, int codeNumber) const override;
    std::string valueText(const TModSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
