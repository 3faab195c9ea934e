#pragma once
// 奇偶过滤 (TOddEvenFlt): "D|"/"K|" item ":" class value, e.g. D|百位数:1; a
// code matches when the class value of its value of the item equals it.
// Here the class is the parity (1 odd, 0 even); 大小过滤 and 012路过滤 derive
// and change only the class.

#include "core/filters/kinds/item_value_filter.h"

namespace cf::filters {

// `values` holds the class value as written, `list` the number.
struct TOddEvenSet : ItemValueRecord {};

class TOddEvenFlt : public ItemValueFilter<TOddEvenSet> {
public:
    explicit TOddEvenFlt(std::string name = "奇偶过滤");

    // The class of an indicator value; -1 stays -1 (no value).
    virtual int classValue(int value) const { return value < 0 ? -1 : value % 2; }

protected:
    std::optional<int> codeValue(const TOddEvenSet& r, int codeNumber) const override {
        return classValue(r.column.value(codeNumber));
    }
};

}  // namespace cf::filters
