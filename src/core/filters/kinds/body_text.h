#pragma once
// Reading condition bodies: an item, a separator and what follows.

#include <optional>
#include <string_view>

namespace cf::filters {

struct BodyParts {
    std::string_view head;  // before the separator
    std::string_view tail;  // after it
};

// Split at the first `separator`; nothing when there is none.
inline std::optional<BodyParts> splitBody(std::string_view body, char separator) {
    const auto at = body.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return BodyParts{body.substr(0, at), body.substr(at + 1)};
}

// Every character is one of `allowed`.
inline bool onlyOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

inline constexpr std::string_view kDigitChars = "0123456789";
// Digits and "*", which stands for any digit.
inline constexpr std::string_view kPatternChars = "0123456789*";

}  // namespace cf::filters
