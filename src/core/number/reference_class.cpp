/*
 * Reduces a result to a ten-bit mask of the digits it holds. The mask is used to class a digit
 * against the previous result (邻孤传), or against the previous and earlier results (复隔中). The count
 * functions class each of a code's first three positions and count those in one class. Heat
 * classes come from per-digit counts that countHolding adds up over several results.
 */
#include "core/number/reference_class.h"

#include <algorithm>

namespace cf::number {

namespace {

// Bits 0 to 9, one per digit. It drops the bit a 9 shifts past the top.
constexpr std::uint16_t kAllDigits = 0x3FF;

// Any digit outside 0 to 9, such as a non-digit character minus '0', never holds.
bool holds(std::uint16_t mask, int digit) { return digit >= 0 && digit <= 9 && (mask >> digit & 1u) != 0; }

// Positions of the code whose digit satisfies `test`.
template <class Test>
int countPositions(std::string_view code, Test test) {
    int count = 0;
    // A code shorter than three characters counts only the positions it has.
    for (char c : code.substr(0, std::min<std::size_t>(code.size(), 3))) count += test(c - '0');
    return count;
}

}  // namespace

std::uint16_t digitMask(std::string_view text) {
    std::uint16_t mask = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') mask = static_cast<std::uint16_t>(mask | 1u << (c - '0'));
    return mask;
}

void countHolding(std::array<int, 10>& counts, std::string_view result) {
    const auto mask = digitMask(result);
    // A digit repeated in the result is counted once, because the mask has one bit per digit.
    for (int d = 0; d < 10; ++d) counts[static_cast<std::size_t>(d)] += holds(mask, d);
}

NeighbourClass neighbourClass(std::uint16_t previous, int digit) {
    if (holds(previous, digit)) return NeighbourClass::Repeat;
    // Shifting left marks d+1 and shifting right marks d-1 for each held digit. Previous "38"
    // marks 2, 4, 7 and 9. The bit a 9 shifts to 10 is cut, so 0 is never next to 9.
    const auto besides = static_cast<std::uint16_t>(((previous << 1) | (previous >> 1)) & kAllDigits);
    return holds(besides, digit) ? NeighbourClass::Neighbour : NeighbourClass::Isolated;
}

RepeatClass repeatClass(std::uint16_t previous, std::uint16_t earlier, int digit) {
    if (holds(previous, digit)) return RepeatClass::Repeat;
    return holds(earlier, digit) ? RepeatClass::Skip : RepeatClass::Middle;
}

HeatClass heatClass(int resultsHolding) {
    return resultsHolding >= 3 ? HeatClass::Hot : resultsHolding == 2 ? HeatClass::Warm : HeatClass::Cold;
}

std::string_view DigitNeighbourClass(std::string_view previous, int digit) {
    constexpr std::string_view texts[] = {"邻", "孤", "传"};
    // texts is indexed by the enumerator's value, so it must stay in NeighbourClass order. A digit
    // out of range is Isolated and gives "孤".
    return texts[static_cast<int>(neighbourClass(digitMask(previous), digit))];
}

std::string_view DigitRepeatClass(std::string_view previous, std::string_view earlier, int digit) {
    constexpr std::string_view texts[] = {"复", "隔", "中"};
    // In RepeatClass order. A digit out of range is Middle and gives "中".
    return texts[static_cast<int>(repeatClass(digitMask(previous), digitMask(earlier), digit))];
}

int neighbourCount(std::string_view code, std::string_view previous) {
    const auto p = digitMask(previous);
    return countPositions(code, [p](int d) { return neighbourClass(p, d) == NeighbourClass::Neighbour; });
}

int repeatCount(std::string_view code, std::string_view previous) {
    const auto p = digitMask(previous);
    return countPositions(code, [p](int d) { return holds(p, d); });
}

int skipCount(std::string_view code, std::string_view previous, std::string_view earlier) {
    const auto p = digitMask(previous), e = digitMask(earlier);
    return countPositions(code, [p, e](int d) { return repeatClass(p, e, d) == RepeatClass::Skip; });
}

}  // namespace cf::number
