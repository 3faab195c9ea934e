#pragma once
// 合值组合 (TSumEndFlt): "D|"/"K|" mask ":SumEnd=" sums, e.g.
// D|YYY:SumEnd=0,5; from the first "Y", that digit plus every later taken
// digit, mod 10.

#include "core/filters/kinds/mask_filter.h"

namespace cf::filters {

struct TSumEndSet : MaskRecord {};

class TSumEndFlt : public MaskFilter<TSumEndSet> {
public:
    TSumEndFlt();

protected:
    int maskValue(std::string_view code, std::string_view mask) const override;
};

}  // namespace cf::filters
