/*
 * Compares a code with a reference result position by position. Inheritance counts the positions
 * that keep the reference's digit, or its odd, big or prime class. Items such as "邻期位和|百位" give a
 * per-position sum or difference. The text forms look up their name on every call; a caller can
 * parse once and use the enum forms.
 */
#include "core/number/reference_relation.h"

#include <array>

#include "core/number/code.h"
#include "core/number/digit_class.h"
#include "core/number/matching.h"
#include "core/number/name_table.h"

namespace cf::number {

namespace {

// Hundreds, tens, ones, so index 0 is 百位 and index 2 is 个位.
std::array<int, 3> digitsOf(int number) {
    const Digits d = Digits::of(number);
    return {d.h, d.t, d.u};
}

// Positions whose digits of code and reference both hold or both fail `inSet`.
template <class InSet>
int samePositions(const std::array<int, 3>& a, const std::array<int, 3>& b, InSet inSet) {
    int count = 0;
    // With the identity lambda the digits themselves are compared; with a class test, only their
    // membership is. Reference 385 and code 725 under SameOddEven give 3/7 odd, 8/2 even and 5/5
    // odd, so the result is 3.
    for (std::size_t i = 0; i < 3; ++i) count += inSet(a[i]) == inSet(b[i]);
    return count;
}

}  // namespace

std::optional<InheritanceKind> findInheritanceKind(std::string_view name) {
    constexpr std::pair<std::string_view, InheritanceKind> kinds[] = {
        {"数字遗传号码", InheritanceKind::AnyPosition},   {"同位遗传号码", InheritanceKind::SamePosition},
        {"同位奇偶遗传", InheritanceKind::SameOddEven},   {"同位大小遗传", InheritanceKind::SameBigSmall},
        {"同位质合遗传", InheritanceKind::SamePrimeness},
    };
    return findByName(kinds, name);
}

int inheritance(InheritanceKind kind, std::string_view reference, std::string_view code) {
    // Both texts must pass codeNumber; a negative number marks one that does not.
    const int r = codeNumber(reference), c = codeNumber(code);
    if (r < 0 || c < 0) return 0;
    const auto rd = digitsOf(r), cd = digitsOf(c);
    switch (kind) {
    // AnyPosition works on the first three characters of the texts rather than on the digits, and
    // leaves the count to countDigitsIn.
    case InheritanceKind::AnyPosition: return countDigitsIn(code.substr(0, 3), reference.substr(0, 3));
    case InheritanceKind::SamePosition: return samePositions(rd, cd, [](int d) { return d; });
    case InheritanceKind::SameOddEven: return samePositions(rd, cd, [](int d) { return inClass(DigitClass::Odd, d); });
    case InheritanceKind::SameBigSmall: return samePositions(rd, cd, [](int d) { return inClass(DigitClass::Big, d); });
    case InheritanceKind::SamePrimeness:
        return samePositions(rd, cd, [](int d) { return inClass(DigitClass::Prime, d); });
    }
    return 0;
}

int Inheritance(std::string_view reference, std::string_view code, std::string_view kind) {
    const auto k = findInheritanceKind(kind);
    return k ? inheritance(*k, reference, code) : 0;
}

std::optional<AdjacentItem> parseAdjacentItem(std::string_view item) {
    const auto bar = item.find('|');
    // An item needs a "|", one of the two known names before it, and 百位, 十位 or 个位 after it.
    if (bar == std::string_view::npos) return std::nullopt;
    const auto name = item.substr(0, bar), position = item.substr(bar + 1);
    constexpr std::string_view positions[] = {"百位", "十位", "个位"};
    if (name != "邻期位和" && name != "邻期位差") return std::nullopt;
    for (int i = 0; i < 3; ++i)
        if (positions[i] == position) return AdjacentItem{name == "邻期位和", i};
    return std::nullopt;
}

int adjacentIssueValue(const AdjacentItem& item, std::string_view code, std::string_view reference) {
    const int c = codeNumber(code), r = codeNumber(reference);
    if (c < 0 || r < 0) return 0;
    const int a = digitsOf(c)[item.position], b = digitsOf(r)[item.position];
    // Differences keep their sign. Code 385 against 712 at 百位 gives 3-7=-4 as the difference and
    // 10 as the sum.
    return item.sum ? a + b : a - b;
}

int AdjacentIssueValue(std::string_view code, std::string_view reference, std::string_view item) {
    const auto parsed = parseAdjacentItem(item);
    return parsed ? adjacentIssueValue(*parsed, code, reference) : 0;
}

}  // namespace cf::number
