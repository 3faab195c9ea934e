/*
 * 号码遗传 reads the reference code and kind from the line head. It then sets each code's value to
 * what that code inherits from the reference. No history is read, so fillValues returns true every
 * time.
 */
#include "core/filters/kinds/inherit_flt.h"

namespace cf::filters {

TInheritFlt::TInheritFlt() : CodeValueFilter("号码遗传") {}

bool TInheritFlt::readHead(std::string_view left, std::string_view right, TInheritSet& r) const {
    const auto kind = number::findInheritanceKind(right);
    // An unknown kind or a reference that is not a code refuses the line before r is touched.
    if (!kind || !number::isValidCode(left)) return false;
    r.reference = left;
    r.kind = right;
    r.inheritance = *kind;
    return true;
}

bool TInheritFlt::fillValues(TInheritSet& r, const number::IndicatorContext&) const {
    fillEach(r, [&r](int n) { return number::inheritance(r.inheritance, r.reference, number::codeText(n)); });
    return true;
}

}  // namespace cf::filters
