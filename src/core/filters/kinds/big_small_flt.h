#pragma once
// 大小过滤 (TBigSmallFlt): as 奇偶过滤 with the size class: 1 when the value
// is above 4, else 0. E.g. K|跨度值:1 keeps spans 5 to 9.

#include "core/filters/kinds/odd_even_flt.h"

namespace cf::filters {

class TBigSmallFlt : public TOddEvenFlt {
public:
    TBigSmallFlt();

    int classValue(int value) const override { return value < 0 ? -1 : (value > 4 ? 1 : 0); }
};

}  // namespace cf::filters
