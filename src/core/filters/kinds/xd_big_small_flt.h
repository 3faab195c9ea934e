#pragma once
// 相对大小 (TXDBigSmallFlt): "D|"/"K|" item "|" position ":" digits, e.g.
// D|最大数|H:9; a code matches when its value of the item (最大数, 中间数 or
// 最小数) is one of the digits and, unless the position is "*", that digit
// stands at the position: "H" hundreds, "T" tens, "O" ones.

#include <string>

#include "core/filters/kinds/dk_filter.h"
#include "core/filters/kinds/int_list.h"
#include "core/filters/kinds/item_column.h"

namespace cf::filters {

struct TXDFltSet {
    bool remove = false;
    std::string item;
    std::string position;  // "*", "H", "T" or "O"
    std::string digits;    // as written
    ItemColumn column;
    IntList list;
    int place = 0;  // 1 to 3 for "H", "T", "O"; 0 for any position
};

class TXDBigSmallFlt : public DkFilter<TXDFltSet> {
public:
    TXDBigSmallFlt();

protected:
    std::optional<TXDFltSet> readBody(const BodyFields& fields) const override;
    bool resolve(TXDFltSet& r, const FilterContext& context) const override;
    LineMatch match(const TXDFltSet& r, int codeNumber) const override;
    // The place letter of the item's digit, ":" and the digit, e.g. "H:9".
    std::string valueText(const TXDFltSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
