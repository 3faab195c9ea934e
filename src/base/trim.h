#pragma once
// Texts trimmed of blanks (or other characters) at both ends.

#include <string>
#include <string_view>

namespace cf::base {

inline constexpr std::string_view kBlanks = " ";
// Blanks and the line-end and tab characters.
inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

inline std::string_view trimmedView(std::string_view text, std::string_view blanks = kBlanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

inline std::string trimmed(std::string_view text, std::string_view blanks = kBlanks) {
    return std::string(trimmedView(text, blanks));
}

}  // namespace cf::base
