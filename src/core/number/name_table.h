#pragma once
// Look-up of an enumerator by its display name in a small fixed table.

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace cf::number {

template <class T, std::size_t N>
std::optional<T> findByName(const std::pair<std::string_view, T> (&table)[N], std::string_view name) {
    for (const auto& [text, value] : table)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace cf::number
