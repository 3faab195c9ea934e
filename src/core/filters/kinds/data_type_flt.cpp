/*
 * Implements 数据类型: a code's text in a named category is compared with the listed texts, using only
 * the code and the settings.
 */
#include "core/filters/kinds/data_type_flt.h"

#include <algorithm>

#include "core/number/matching.h"

namespace cf::filters {

TDataTypeFlt::TDataTypeFlt() : DkFilter("数据类型") {}

std::optional<TDataTypeSet> TDataTypeFlt::readBody(const BodyFields& f) const {
    const auto id = number::findCategory(f[0]);
    // An unknown category name rejects the line.
    if (!id) return std::nullopt;
    return TDataTypeSet{.category = f[0], .values = f[1], .id = *id};
}

LineMatch TDataTypeFlt::match(const TDataTypeSet& r, int codeNumber) const {
    // The same category text is what valueText shows on the check rows.
    return number::inList(number::categoryText(r.id, codeNumber), r.values) ? LineMatch::Matches : LineMatch::Misses;
}

std::string TDataTypeFlt::valueText(const TDataTypeSet& r, int codeNumber) const {
    return std::string(number::categoryText(r.id, codeNumber));
}

}  // namespace cf::filters
