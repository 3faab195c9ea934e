#pragma once
// Bodies that name an indicator with a qualifier before the values: item,
// a separator, the qualifier, ":" and a number list ("和数值/3:0,1" of
// 余数过滤, "最大数|H:9" of 相对大小).

#include <optional>
#include <string_view>

#include "core/filters/kinds/int_list.h"
#include "core/filters/kinds/item_column.h"

namespace cf::filters {

struct QualifiedItem {
    std::string_view item;
    std::string_view qualifier;
    std::string_view values;
    ItemColumn column;
    IntList list;
};

// Nothing when a part is missing, the item is no numeric indicator or a
// value is no number.
std::optional<QualifiedItem> readQualifiedItem(std::string_view body, char separator);

}  // namespace cf::filters
