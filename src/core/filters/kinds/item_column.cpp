/*
 * Resolves an indicator name to an ItemColumn, or to nothing when the name is unknown.
 */
#include "core/filters/kinds/item_column.h"

namespace cf::filters {

std::optional<ItemColumn> ItemColumn::find(std::string_view name) {
    const auto id = number::findIndicator(name);
    if (!id) return std::nullopt;
    return ItemColumn(*id);
}

}  // namespace cf::filters
