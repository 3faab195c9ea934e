/*
 * Reads a digit-set item name into its shape and size by trying each prefix in turn.
 */
#include "core/number/digit_set_item.h"

#include <array>
#include <utility>

namespace cf::number {

std::optional<DigitSetItem> parseDigitSetItem(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, SetShape>, 3> kPrefixes{
        {{"组选", SetShape::Any}, {"组六", SetShape::Group6}, {"组三", SetShape::Group3}}};
    constexpr std::string_view kSuffix = "码";
    for (const auto& [prefix, shape] : kPrefixes) {
        // The name must be exactly the prefix, one size character and the suffix; "组选5码" gives Any
        // with size 5.
        if (name.size() != prefix.size() + 1 + kSuffix.size() || !name.starts_with(prefix) || !name.ends_with(kSuffix))
            continue;
        const char size = name[prefix.size()];
        // A size character outside '4'..'7' skips this prefix, so such a name ends in nullopt.
        if (size >= '4' && size <= '7') return DigitSetItem{shape, size - '0'};
    }
    return std::nullopt;
}

}  // namespace cf::number
