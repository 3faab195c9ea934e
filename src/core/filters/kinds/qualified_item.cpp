/*
 * Splits a body into item, qualifier and values, and keeps them with the item's column and its
 * parsed number list.
 */
#include "core/filters/kinds/qualified_item.h"

#include "core/filters/kinds/body_text.h"

namespace cf::filters {

std::optional<QualifiedItem> readQualifiedItem(std::string_view body, char separator) {
    const auto item = splitBody(body, separator);
    // Each step runs only when the one before found its part, so a missing separator or ':' leaves
    // column or list empty and the body is refused.
    const auto qualifier = item ? splitBody(item->tail, ':') : std::nullopt;
    const auto column = item ? ItemColumn::find(item->head) : std::nullopt;
    const auto list = qualifier ? IntList::parse(qualifier->tail) : std::nullopt;
    if (!column || !list) return std::nullopt;
    return QualifiedItem{item->head, qualifier->head, qualifier->tail, *column, *list};
}

}  // namespace cf::filters
