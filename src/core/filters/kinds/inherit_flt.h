#pragma once
// 号码遗传 (TInheritFlt): "D|"/"K|" reference code "|" kind ":" counts, e.g.
// D|123|同位遗传号码:2,3; a code matches when what it inherits from the
// reference code by the kind (数字遗传号码, 同位遗传号码, 同位奇偶遗传,
// 同位大小遗传, 同位质合遗传) is one of the counts. The reference stands in
// the line, so the line keeps it whatever is drawn later.

#include <string>

#include "core/filters/kinds/code_value_filter.h"
#include "core/number/reference_relation.h"

namespace cf::filters {

struct TInheritSet : CodeValueRecord {
    std::string reference;
    std::string kind;
    number::InheritanceKind inheritance{};
};

class TInheritFlt : public CodeValueFilter<TInheritSet> {
public:
    TInheritFlt();

protected:
    bool readHead(std::string_view left, std::string_view right, TInheritSet& r) const override;
    bool fillValues(TInheritSet& r, const number::IndicatorContext& ctx) const override;
};

}  // namespace cf::filters
