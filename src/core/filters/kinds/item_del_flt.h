#pragma once
// 单值排除 (TItemDelFlt): "D|"/"K|" item ":" value, e.g. D|跨度值:5; a code
// matches when its value of the item equals the value.

#include "core/filters/kinds/item_value_filter.h"

namespace cf::filters {

// `values` holds the one value as written, `list` the number.
struct TItemDelSet : ItemValueRecord {};

class TItemDelFlt : public ItemValueFilter<TItemDelSet> {
public:
    TItemDelFlt();
};

}  // namespace cf::filters
