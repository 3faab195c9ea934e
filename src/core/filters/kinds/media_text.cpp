/*
 * Text helpers for the media condition lines: ranges, "/" lists, cutting between markers, and
 * decimals held as ten-thousandths, plus half-even division. Failures come back as an empty
 * optional rather than an exception.
 */
#include "core/filters/kinds/media_text.h"

#include <charconv>
#include <cmath>

#include "core/filters/settings_text.h"

namespace cf::filters {

std::optional<IntRange> readIntRange(std::string_view text, char separator, std::size_t maxWidth) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const auto min = parseInteger(text.substr(0, at));
    // maxWidth limits only the max part; "3-45" with maxWidth 1 reads the range 3 to 4.
    const auto max = parseInteger(text.substr(at + 1, maxWidth));
    if (!min || !max) return std::nullopt;
    return IntRange{*min, *max};
}

std::vector<std::string_view> slashItems(std::string_view text) {
    std::vector<std::string_view> items;
    while (!text.empty()) {
        const auto at = text.find('/');
        items.push_back(text.substr(0, at));
        // With no "/" left, the rest is the last item. An empty rest after a closing "/" ends the
        // loop, so "a/b/" gives two items, while "a//b" gives a, an empty item and b.
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return items;
}

std::optional<Cut> cutBetween(std::string_view text, std::string_view from, char to) {
    const auto start = text.find(from);
    if (start == std::string_view::npos) return std::nullopt;
    const auto end = text.find(to, start + from.size());
    if (end == std::string_view::npos) return std::nullopt;
    return Cut{text.substr(start + from.size(), end - start - from.size()), text.substr(end + 1)};
}

std::optional<std::int64_t> readTenThousandths(std::string_view text) {
    text = trimBlanks(text);
    // A leading "+" is dropped because from_chars does not accept one.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Trailing text such as "0.35x" refuses the number, as does an empty text.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // The default rounding mode rounds half to even. NaN fails the test too.
    const double scaled = std::nearbyint(value * 10000.0);
    // The bound keeps the cast inside std::int64_t, whose range ends near 9.22e18.
    if (!(std::fabs(scaled) < 9e18)) return std::nullopt;
    return static_cast<std::int64_t>(scaled);
}

std::string tenThousandthsText(std::int64_t value) {
    std::string text = value < 0 ? "-" : "";
    // Negating through unsigned keeps the smallest int64 value from overflowing.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    text += std::to_string(magnitude / 10000);
    // Adding 10000 pads the fraction to four digits: magnitude 10050 gives "0050", trimmed to
    // "005", so the text is "1.005".
    std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::int64_t divideHalfEven(std::int64_t num, std::int64_t den) {
    const std::int64_t quotient = num / den;
    const std::int64_t twice = 2 * (num % den);
    // Twice the remainder is compared with den. 7/2 gives quotient 3 with a tie, and 3 is odd, so
    // the result is 4. 5/2 gives 2 with a tie, and 2 is even, so it stays 2.
    return twice > den || (twice == den && quotient % 2 != 0) ? quotient + 1 : quotient;
}

}  // namespace cf::filters
