#pragma once
// 加胆过滤 (TAddDanFlt): "D|"/"K|" "P:" pattern or "A:" digits, e.g.
// K|P:*5* or K|A:37. "P:" matches a code whose every position equals the
// pattern's character there or the pattern has "*"; "A:" matches a code
// holding any of the banker digits.

#include <string>

#include "core/filters/kinds/dk_filter.h"

namespace cf::filters {

struct TAddDanSet {
    bool remove = false;
    bool positional = false;
    std::string digits;  // the pattern or the banker digits
};

class TAddDanFlt : public DkFilter<TAddDanSet> {
public:
    TAddDanFlt();

protected:
    std::optional<TAddDanSet> readBody(const BodyFields& fields) const override;
    LineMatch match(const TAddDanSet& r, int codeNumber) const override;
    bool judgedBySettingsAlone() const override { return true; }
    // The code itself.
    std::string valueText(const TAddDanSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
