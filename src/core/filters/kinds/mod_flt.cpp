#include "core/filters/kinds/mod_flt.h"

#include "core/filters/kinds/qualified_item.h"
#include "core/filters/settings_text.h"

namespace cf::filters {

namespace {

int remainderOf(const TModSet& r, int codeNumber) {
    const int value = r.column.value(codeNumber);
    return value < 0 ? value : value % r.divisor;
}

}  // namespace

TModFlt::TModFlt() : DkFilter("余数过滤") {}

// A divisor below 1 cannot divide.
std::optional<TModSet> TModFlt::readBody(std::string_view body) const {
    const auto read = readQualifiedItem(body, '/');
    const auto divisor = read ? parseInteger(read->qualifier) : std::nullopt;
    if (!divisor || *divisor < 1) return std::nullopt;
    return TModSet{.divisor = *divisor,
                   .item = std::string(read->item),
                   .remainders = std::string(read->values),
                   .column = read->column,
                   .list = read->list};
}

bool TModFlt::resolve(TModSet& r, const FilterContext& context) const {
    r.column.fill(context.indicators);
    return true;
}

LineMatch TModFlt::match(const TModSet& r, int codeNumber) const {
    const int remainder = remainderOf(r, codeNumber);
    return remainder >= 0 && r.list.contains(remainder) ? LineMatch::Matches : LineMatch::Misses;
}

std::string TModFlt::valueText(const TModSet& r, int codeNumber) const {
    return std::to_string(remainderOf(r, codeNumber));
}

}  // namespace cf::filters
