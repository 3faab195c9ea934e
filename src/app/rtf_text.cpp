#include "app/rtf_text.h"

#include <fmt/format.h>

#include <cstdint>

namespace cf::app {

namespace {

char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    // A stray continuation byte (0x80 to 0xBF) or a sequence cut off by the end yields U+FFFD.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra > s.size()) return U'\uFFFD';
    // Strips the length bits: for lead 0xC3 the mask is 0x1F, giving 3, and with 0xA9 following
    // the result is 0xE9.
    char32_t cp = lead & (0x7F >> (extra + 1));
    for (int k = 0; k < extra; ++k, ++i) {
        const unsigned char next = static_cast<unsigned char>(s[i]);
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
}

void appendUnicode(std::string& out, char32_t cp) {
    // RTF counts in signed 16-bit UTF-16 units; "?" is the fallback a reader
    // without Unicode shows (\uc1 says there is one).
    auto unit = [&](char32_t u) { out += fmt::format("\\u{}?", static_cast<std::int16_t>(u)); };
    // Above U+FFFF a surrogate pair is written: U+1F600 minus 0x10000 is 0xF600, giving 0xD83D and
    // 0xDE00. Both are printed negative by the int16 cast.
    if (cp < 0x10000) return unit(cp);
    cp -= 0x10000;
    unit(0xD800 + (cp >> 10));
    unit(0xDC00 + (cp & 0x3FF));
}

}  // namespace

void appendRtfText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodePoint(text, i);
        if (cp >= 0x80) {
            appendUnicode(out, cp);
            continue;
        }
        if (cp == '\\' || cp == '{' || cp == '}') out += '\\';
        out += static_cast<char>(cp);
    }
}

}  // namespace cf::app
