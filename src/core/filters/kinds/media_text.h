#pragma once
// Reading the pieces of the media kinds' condition lines: ranges written
// min "-" max (or "~"), lists of items each closed by "/", and the
// ten-thousandths of 平均命中 as decimal texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::filters {

// A closed range of whole numbers; min above max contains nothing.
struct IntRange {
    int min = 0;
    int max = 0;

    constexpr bool contains(int value) const { return min <= value && value <= max; }
};

// min is the text before the first `separator`, max the text after it (at
// most `maxWidth` characters of it); nothing without the separator or when
// a number does not read.
std::optional<IntRange> readIntRange(std::string_view text, char separator,
                                     std::size_t maxWidth = std::string_view::npos);

// The items of a list each closed by "/" ("a/b/" gives a and b); a last item
// without its "/" counts too.
std::vector<std::string_view> slashItems(std::string_view text);

// The text between the first `from` and the first `to` after it, and what
// follows that `to`; nothing when either is missing.
struct Cut {
    std::string_view inside;
    std::string_view after;
};
std::optional<Cut> cutBetween(std::string_view text, std::string_view from, char to);

// A decimal number ("0.35", "1", "2e-1") as ten-thousandths, rounded half to
// even; nothing for another text or a value too large to hold.
std::optional<std::int64_t> readTenThousandths(std::string_view text);
// Ten-thousandths as the shortest decimal text (3500 gives "0.35", 10000 "1").
std::string tenThousandthsText(std::int64_t value);

// num / den rounded to the nearest whole number, a tie going to the even one;
// num >= 0, den > 0.
std::int64_t divideHalfEven(std::int64_t num, std::int64_t den);

}  // namespace cf::filters
