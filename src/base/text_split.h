#pragma once
// Splitting a text at a separator character or text.

#include <string>
#include <string_view>
#include <vector>

namespace cf::base {

// Every part between separators, empty ones included ("a,,b," gives four).
inline std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const auto at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + separator.size();
    }
}

inline std::vector<std::string> splitAt(std::string_view text, char separator) {
    return splitAt(text, std::string_view(&separator, 1));
}

}  // namespace cf::base
