#pragma once
// 012路过滤 (T012LuFlt): as 奇偶过滤 with the route class: the value mod 3.
// E.g. K|合值:0 keeps the codes whose 合值 is 0, 3, 6 or 9.

#include "core/filters/kinds/odd_even_flt.h"

namespace cf::filters {

class T012LuFlt : public TOddEvenFlt {
public:
    T012LuFlt();

    int classValue(int value) const override { return value < 0 ? -1 : value % 3; }
};

}  // namespace cf::filters
