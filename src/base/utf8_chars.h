#pragma once
// Counting and cutting UTF-8 text by characters, not bytes, so that a limit
// or a split never leaves half a character behind. A byte that is not a
// continuation byte starts a character.

#include <cstddef>
#include <string_view>
#include <vector>

namespace cf::base {

inline bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

inline std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += startsCharacter(c);
    return n;
}

// The first `count` characters of `text`.
inline std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsCharacter(text[i]) && seen++ == count) return text.substr(0, i);
    }
    return text;
}

// Each character of `text` on its own.
inline std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || startsCharacter(text[i])) {
            out.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return out;
}

}  // namespace cf::base
