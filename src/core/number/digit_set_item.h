#pragma once
// The digit-set items "组选4码".."组选7码", "组六4码".."组六7码" and "组三4码".."组三7码":
// their values are sets of k digits, and a code has such a value when all its
// digits are in the set (and, for 组六 / 组三, it has that shape).

#include <optional>
#include <string_view>

namespace cf::number {

enum class SetShape { Any, Group6, Group3 };

struct DigitSetItem {
    SetShape shape;
    int size;  // 4 to 7
};

std::optional<DigitSetItem> parseDigitSetItem(std::string_view name);

}  // namespace cf::number
