/*
 * 余数过滤 reads the item, divisor and remainders, fills the item's column when prepared, and matches
 * on the value mod the divisor.
 */
#include "core/filters/kinds/mod_flt.h"

#include "core/filters/settings_text.h"

namespace cf::filters {

namespace {

int remainderOf(const TModSet& r, int codeNumber) {
    const int value = r.column.value(codeNumber);
    // A negative value (none) passes through unchanged so match can reject it; otherwise 7 with
    // divisor 3 gives 1.
    return value < 0 ? value : value % r.divisor;
}

}  // namespace

TModFlt::TModFlt() : DkFilter("余数过滤") {}

// item, divisor, remainders; a divisor below 1 cannot divide.
std::optional<TModSet> TModFlt::readBody(const BodyFields& f) const {
    const auto column = ItemColumn::find(f[0]);
    const auto divisor = parseInteger(f[1]);
    const auto list = IntList::parse(f[2]);
    // Refusing divisors below 1 keeps the % in remainderOf from dividing by zero.
    if (!column || !divisor || *divisor < 1 || !list) return std::nullopt;
    return TModSet{.divisor = *divisor, .item = f[0], .remainders = f[2], .column = *column, .list = *list};
}

bool TModFlt::resolve(TModSet& r, const FilterContext& context) const {
    r.column.fill(context.indicators);
    return true;
}

LineMatch TModFlt::match(const TModSet& r, int codeNumber) const {
    const int remainder = remainderOf(r, codeNumber);
    // The sign check means that a list holding -1 still does not match a code without a value,
    // although valueText shows that code as -1.
    return remainder >= 0 && r.list.contains(remainder) ? LineMatch::Matches : LineMatch::Misses;
}

std::string TModFlt::valueText(const TModSet& r, int codeNumber) const {
    return std::to_string(remainderOf(r, codeNumber));
}

}  // namespace cf::filters
