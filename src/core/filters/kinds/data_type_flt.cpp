#include "core/filters/kinds/data_type_flt.h"

#include <algorithm>

#include "core/filters/kinds/body_text.h"
#include "core/number/matching.h"

namespace cf::filters {

namespace {

// Every listed text is a text of the category (empty items aside).
bool allKnown(number::CategoryId id, std::string_view values) {
    const auto known = number::categoryValues(id);
    const auto items = number::splitList(values);
    return std::all_of(items.begin(), items.end(), [&](std::string_view text) {
        return text.empty() || std::find(known.begin(), known.end(), text) != known.end();
    });
}

}  // namespace

TDataTypeFlt::TDataTypeFlt() : DkFilter("数据类型") {}

std::optional<TDataTypeSet> TDataTypeFlt::readBody(std::string_view body) const {
    const auto parts = splitBody(body, ':');
    const auto id = parts ? number::findCategory(parts->head) : std::nullopt;
    if (!id || !allKnown(*id, parts->tail)) return std::nullopt;
    return TDataTypeSet{.category = std::string(parts->head), .values = std::string(parts->tail), .id = *id};
}

LineMatch TDataTypeFlt::match(const TDataTypeSet& r, int codeNumber) const {
    return number::inList(number::categoryText(r.id, codeNumber), r.values) ? LineMatch::Matches : LineMatch::Misses;
}

std::string TDataTypeFlt::valueText(const TDataTypeSet& r, int codeNumber) const {
    return std::string(number::categoryText(r.id, codeNumber));
}

}  // namespace cf::filters
