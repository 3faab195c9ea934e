#pragma once
// 差值组合 (TSubFlt): "D|"/"K|" "LR/" or "RL/", mask, ":SUB=", differences,
// e.g. K|LR/YYn:SUB=-1,1; from the first "Y", that digit minus every later
// taken digit ("RL/" reverses mask and code first), signed. At most 100
// characters after "=" are read.

#include "core/filters/kinds/mask_filter.h"

namespace cf::filters {

struct TSubSet : MaskRecord {};

class TSubFlt : public MaskFilter<TSubSet> {
public:
    TSubFlt();

protected:
    int maskValue(std::string_view code, std::string_view mask) const override;
};

}  // namespace cf::filters
