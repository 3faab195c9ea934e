#pragma once
// 个数过滤 (TCountFlt): "D|"/"K|" counting item ":" counts, e.g.
// K|奇数个数:1,2; only the first 100 characters after ":" are read.

#include "core/filters/kinds/item_value_filter.h"

namespace cf::filters {

struct TFltCountSet : ItemValueRecord {};

class TCountFlt : public ItemValueFilter<TFltCountSet> {
public:
    TCountFlt();
};

}  // namespace cf::filters
