/*
 * Shortens quoted input by counting UTF-8 lead bytes as characters and showing control bytes as
 * "?".
 */
#include "base/excerpt.h"

namespace cf::base {

std::string excerpt(std::string_view text, std::size_t maxCharacters) {
    std::string shown;
    std::size_t characters = 0;
    for (char c : text) {
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // With 3 allowed, "abcd" gives "abc…" once "d" starts, and "abc" gets no mark.
        if (starts && characters++ == maxCharacters) return shown + "…";
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    return shown;
}

}  // namespace cf::base
