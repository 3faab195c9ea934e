#pragma once
// 常用指标 (TSumFlt): "D|"/"K|" item ":" values, e.g. D|和数值:0,1,2,25,26,27;
// a code matches when its value of the item is one of the values.

#include "core/filters/kinds/item_value_filter.h"

namespace cf::filters {

struct TSumValSet : ItemValueRecord {};

class TSumFlt : public ItemValueFilter<TSumValSet> {
public:
    TSumFlt();
};

}  // namespace cf::filters
