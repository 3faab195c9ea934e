/*
 * Converts settings texts between the CR LF memory form and the ";" file form, splits them into
 * lines, and reads integers and the min-max range lines of the tolerance headers.
 */
#include "core/filters/settings_text.h"

#include <charconv>

#include "base/text_file.h"
#include "base/trim.h"

namespace cf::filters {

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

std::vector<std::string> splitSettingsLines(std::string_view text) {
    std::string withBreaks(text);
    for (char& c : withBreaks) {
        if (c == ';') c = '\n';
    }
    return base::splitLines(withBreaks);
}

std::string toFileForm(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR LF pair becomes one ";" and a lone CR or LF one each: "a\r\nb\nc" gives "a;b;c".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += (text[i] == '\r' || text[i] == '\n') ? ';' : text[i];
    }
    return out;
}

std::string toMemoryForm(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == ';') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string_view trimBlanks(std::string_view text) {
    return base::trimmedView(text, " \t");
}

std::optional<int> parseInteger(std::string_view text) {
    text = trimBlanks(text);
    // std::from_chars takes a leading "-" but not "+", so a plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters or an out-of-range number give nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool ParseRangeLine(std::string_view line, char letter, RangeLine& out) {
    auto dash = line.find('-', 2);
    if (line.find('-') == std::string_view::npos) return false;
    out.present = !line.empty() && lower(line.front()) == lower(letter);
    if (!out.present) return false;
    if (dash == std::string_view::npos || line.size() < 2) return false;
    // For "S|0-3" the dash is at index 3, so min reads "0" and max "3"; out.min is already set
    // when max then fails to convert.
    auto min = parseInteger(line.substr(2, dash - 2));
    if (!min) return false;
    out.min = *min;
    auto max = parseInteger(line.substr(dash + 1, 9));
    if (!max) return false;
    out.max = *max;
    return true;
}

}  // namespace cf::filters
