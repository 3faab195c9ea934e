#pragma once
// ASCII digits, the only digits codes, issues and selections are made of.

#include <algorithm>
#include <string_view>

namespace cf::base {

inline constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A non-empty text of digits only.
inline bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

}  // namespace cf::base
