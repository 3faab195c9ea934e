#pragma once
// What the fields of condition bodies may hold: the tests the kinds' codecs
// are made of.

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace cf::filters {

using FieldTest = std::function<bool(std::string_view)>;

inline constexpr std::string_view kDigitChars = "0123456789";
// Digits and "*", which stands for any digit.
inline constexpr std::string_view kPatternChars = "0123456789*";

// Every character is one of `allowed`.
inline bool onlyOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// The text is one of `texts`.
FieldTest oneOf(std::initializer_list<std::string_view> texts);
// Every comma-separated item passes `item`; empty items (nothing ticked) aside.
bool isListOf(std::string_view list, const FieldTest& item);

bool isInteger(std::string_view text);
// Comma-separated whole numbers, empty items aside.
bool isIntegerList(std::string_view text);
// A numeric indicator's name ("和数值", "最大数" ...).
bool isNumericIndicator(std::string_view name);
// Three letters "Y" (take the position) or "n" (leave it), one "Y" at least.
bool isPositionMask(std::string_view letters);
// Exactly `n` characters of `allowed`.
FieldTest charsOf(std::size_t n, std::string_view allowed);

// Three counts joined by full-width colons, e.g. 1：1：1.
std::optional<std::array<int, 3>> readRatio(std::string_view text);

}  // namespace cf::filters
