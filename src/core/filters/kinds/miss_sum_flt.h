#pragma once
// 遗漏总值 (TMissSumFlt): "D|"/"K|" mask "|" kind ":" values, e.g.
// K|YYY|数字遗漏总值:5,6,7; a code matches when its miss total at the
// selected issue over the positions marked "Y" (同位遗漏总值: its digit at
// the same position, 数字遗漏总值: anywhere) is one of the values. Refused
// when no draw precedes the selected issue.

#include <string>

#include "core/filters/kinds/code_value_filter.h"
#include "core/number/miss_total.h"

namespace cf::filters {

struct TMissSumSet : CodeValueRecord {
    std::string mask;
    std::string kind;
    number::MissKind missKind{};
};

class TMissSumFlt : public CodeValueFilter<TMissSumSet> {
public:
    TMissSumFlt();

protected:
    bool readHead(std::string_view left, std::string_view right, TMissSumSet& r) const override;
    bool fillValues(TMissSumSet& r, const number::IndicatorContext& ctx) const override;
};

}  // namespace cf::filters
