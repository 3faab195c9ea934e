/*
 * Implements the code-matching helpers over plain string views. List tests that run per code walk
 * items comma by comma without allocating. Position-sensitive helpers read the text with
 * codeNumber and split it into hundreds, tens and ones; the mask helpers share includedPositions
 * to choose which digits take part, and the indicator helpers read values through IndicatorValue.
 * A text that does not read as a code gives -1, 0 or an empty string, depending on the helper.
 */
#include "core/number/matching.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/number/code.h"
#include "core/number/indicator.h"

namespace cf::number {

namespace {

constexpr auto npos = std::string_view::npos;

bool contains(std::string_view text, char c) { return text.find(c) != npos; }

std::array<int, 3> digitArray(int number) {
    const Digits d = Digits::of(number);
    return {d.h, d.t, d.u};
}

// The positions a mask includes, starting at its first "Y"; letters beyond the
// mask count as "n".
std::array<bool, 3> includedPositions(std::string_view mask) {
    // Positions before the first "Y" are always excluded, as are positions past the mask's end:
    // "nYY" includes positions 1 and 2, "Y" only position 0.
    std::array<bool, 3> included{};
    const auto first = mask.substr(0, 3).find('Y');
    if (first == npos) return included;
    for (std::size_t i = first; i < 3; ++i) included[i] = i == first || (i < mask.size() && mask[i] != 'n');
    return included;
}

// Whether `test` holds for some item of the comma-separated list (no allocation:
// the value tests run this per code).
template <class Test>
bool anyItem(std::string_view list, Test test) {
    // An empty list still tests one empty item, so inList("", "") is true.
    for (std::size_t start = 0;;) {
        const auto comma = list.find(',', start);
        if (test(list.substr(start, comma == npos ? npos : comma - start))) return true;
        if (comma == npos) return false;
        start = comma + 1;
    }
}

// Any mode other than "H" uses the absolute difference.
int pairRule(int a, int b, std::string_view mode) { return mode == "H" ? (a + b) % 10 : std::abs(a - b); }

}  // namespace

// Always yields at least one item: "a,,b" gives a, an empty item and b; "" gives one empty item.
std::vector<std::string_view> splitList(std::string_view list) {
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const auto comma = list.find(',', start);
        items.push_back(list.substr(start, comma == npos ? npos : comma - start));
        if (comma == npos) return items;
        start = comma + 1;
    }
}

bool inList(std::string_view value, std::string_view list) {
    return anyItem(list, [&](std::string_view item) { return item == value; });
}

int positionalPatternCount(std::string_view code, std::string_view pattern) {
    int count = 0;
    // Only the shorter length is compared: code 123 with pattern "1*9" gives 2.
    for (std::size_t i = 0; i < std::min(code.size(), pattern.size()); ++i)
        count += pattern[i] == '*' || pattern[i] == code[i];
    return count;
}

int groupedPatternCount(std::string_view code, std::string_view pattern) {
    const auto groups = splitList(pattern);
    int count = 0;
    // At most three groups count, and every character of a group scores: group "1*1" against digit
    // 1 scores 3.
    for (std::size_t i = 0; i < std::min({code.size(), groups.size(), std::size_t{3}}); ++i)
        for (char c : groups[i]) count += c == '*' || c == code[i];
    return count;
}

bool matchesPositionalWildcard(std::string_view code, std::string_view pattern) {
    // A pattern longer than the code fails on any non-'*' character past the code's end.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] != '*' && (i >= code.size() || pattern[i] != code[i])) return false;
    return true;
}

bool sharesAnyDigit(std::string_view a, std::string_view b) {
    return std::any_of(a.begin(), a.end(), [&](char c) { return contains(b, c); });
}

bool containsAllDigits(std::string_view code, std::string_view pattern) {
    return std::all_of(pattern.begin(), pattern.end(), [&](char c) { return c == '*' || contains(code, c); });
}

// Tries each position for the item's first character and any other position for its second: code
// 121 with "11" matches through positions 0 and 2.
bool matchesBoxPair(std::string_view code, std::string_view item) {
    if (code.size() < 3 || item.size() != 2) return false;
    auto fits = [](char wanted, char digit) { return wanted == '*' || wanted == digit; };
    for (std::size_t i = 0; i < 3; ++i) {
        if (!fits(item[0], code[i])) continue;
        for (std::size_t j = 0; j < 3; ++j)
            if (j != i && fits(item[1], code[j])) return true;
    }
    return false;
}

bool matchesTwoDigitItems(std::string_view code, std::string_view items, std::string_view mode) {
    if (code.size() < 3) return false;
    // The hundreds and ones pair sits in a local buffer, so mode "2" compares without allocating.
    const char outer[] = {code[0], code[2]};
    return anyItem(items, [&](std::string_view item) {
        if (mode == "0") return item == code.substr(0, 2);
        if (mode == "1") return item == code.substr(1, 2);
        if (mode == "2") return item == std::string_view(outer, 2);
        if (mode == "S") return item == code.substr(0, 2) || item == code.substr(1, 2);
        return matchesBoxPair(code, item);
    });
}

// Counts occurrences: text 112 against set "1" gives 2.
int countDigitsIn(std::string_view text, std::string_view set) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [&](char c) { return contains(set, c); }));
}

int countDistinctDigitsIn(std::string_view text, std::string_view set) {
    return countDigitsIn(DistinctDigits(text), set);
}

int indicatorParity(std::string_view name, std::string_view code, const IndicatorContext& ctx) {
    const int value = IndicatorValue(name, code, ctx);
    // -1 passes through unchanged before parity is tested.
    return value == -1 ? -1 : (value % 2 != 0 ? 1 : 0);
}

int indicatorSize(std::string_view name, std::string_view code, const IndicatorContext& ctx) {
    const int value = IndicatorValue(name, code, ctx);
    // 5 and above count as big: 4 gives 0, 5 gives 1.
    return value == -1 ? -1 : (value > 4 ? 1 : 0);
}

int extremePosition(std::string_view name, std::string_view code) {
    constexpr std::array<std::string_view, 3> kNames{"最大数", "中间数", "最小数"};
    // Index in kNames (0 max, 1 middle, 2 min); 3 when the name is absent.
    const auto which = static_cast<std::size_t>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin());
    const int number = codeNumber(code);
    if (which == kNames.size() || number < 0) return -1;
    const Digits d = Digits::of(number);
    // For a 豹子 the name's order gives the position directly.
    if (IsLeopard(d)) return static_cast<int>(which) + 1;
    const int value = std::array{d.max(), d.middle(), d.min()}[which];
    // The middle of a 组三 equals its max or min; it takes the other position holding it.
    int skip = which == 1 && IsGroup3(d) ? 1 : 0;
    const auto digits = digitArray(number);
    // skip-- == 0 accepts the first match when skip is 0 and the second when it is 1: 121 asked
    // for 中间数 has value 1, passes position 1 and returns 3.
    for (int i = 0; i < 3; ++i)
        if (digits[i] == value && skip-- == 0) return i + 1;
    return -1;
}

int maskSum(std::string_view code, std::string_view mask) {
    const int number = codeNumber(code);
    if (number < 0) return 0;
    const auto digits = digitArray(number);
    const auto included = includedPositions(mask);
    int sum = 0;
    for (int i = 0; i < 3; ++i)
        if (included[i]) sum = (sum + digits[i]) % 10;
    return sum;
}

int maskDifference(std::string_view code, std::string_view mask) {
    const int number = codeNumber(code);
    if (number < 0) return 0;
    auto digits = digitArray(number);
    const bool rightToLeft = mask.starts_with("RL/");
    // Strips an "LR/" or "RL/" prefix; without either the whole mask is letters.
    std::string letters(rightToLeft || mask.starts_with("LR/") ? mask.substr(3) : mask);
    letters.resize(3, 'n');  // one letter per position before any reversal
    if (rightToLeft) {
        std::reverse(letters.begin(), letters.end());
        // Reversing both keeps each letter with its digit: "LR/YYY" on 123 gives 1 - 2 - 3 = -4,
        // "RL/YYY" gives 3 - 2 - 1 = 0.
        std::reverse(digits.begin(), digits.end());
    }
    const auto included = includedPositions(letters);
    int difference = 0;
    bool started = false;
    for (int i = 0; i < 3; ++i) {
        if (!included[i]) continue;
        // The first included digit starts the difference and each later one is subtracted, so
        // results can be negative.
        difference = started ? difference - digits[i] : digits[i];
        started = true;
    }
    return difference;
}

bool maskDifferenceInList(std::string_view code, std::string_view mask, std::string_view list) {
    // Signed decimal text, so an item such as "-4" matches a negative difference.
    return inList(std::to_string(maskDifference(code, mask)), list);
}

std::string twoDigitForm(std::string_view code, std::string_view mode) {
    const int number = codeNumber(code);
    if (number < 0) return {};
    const Digits d = Digits::of(number);
    // Example: 385 with "H" gives (3+8)%10 = 1 and (8+5)%10 = 3, so "13"; another mode gives |3-8|
    // = 5 and |8-5| = 3, so "53".
    return std::to_string(pairRule(d.h, d.t, mode)) + std::to_string(pairRule(d.t, d.u, mode));
}

std::string oneDigitForm(std::string_view code, std::string_view mode) {
    const int number = codeNumber(code);
    if (number < 0) return {};
    const Digits d = Digits::of(number);
    // For 385: "H" gives (1+3)%10 = 4; another mode gives |5-3| = 2.
    return std::to_string(pairRule(pairRule(d.h, d.t, mode), pairRule(d.t, d.u, mode), mode));
}

bool hasShape(std::string_view code, int index) {
    switch (index) {
    case 0: return IsLeopard(code);
    case 1: return IsGroup3(code);
    case 2: return IsGroup6(code);
    default: return false;
    }
}

}  // namespace cf::number
