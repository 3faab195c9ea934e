/*
 * Sorts each code into one text per category by a rule over its digits. The rules run once for all
 * code numbers into a table of indexes into each category's value list, so categoryText is a
 * lookup; every text a rule returns is in its own list, so no index falls off the end.
 */
#include "core/number/category.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/number/code.h"

namespace cf::number {

namespace {

// Each category's texts in the order the selection lists show them.
constexpr std::string_view kBasicTypes[] = {"ABB", "ABA", "BBA", "AAA", "ABC"};
constexpr std::string_view kConsecutiveTypes[] = {"顺序三连", "乱序三连", "组三两连", "百十两连",
                                                  "十个两连", "百个两连", "不连"};
constexpr std::string_view kSpacingTypes[] = {"不隔", "三隔", "两隔"};
constexpr std::string_view kRiseFallTypes[] = {"升组合", "降组合", "凹组合", "凸组合", "平组合", "偏组合"};
constexpr std::string_view kZones[] = {"A区", "B区", "C区", "D区"};

constexpr int absDiff(int a, int b) { return a > b ? a - b : b - a; }

// Adjacent on the ring of digits, where 0 and 9 are neighbours too.
constexpr bool ringAdjacent(int a, int b) { return absDiff(a, b) == 1 || absDiff(a, b) == 9; }

// True when any of the three digit pairs differs by exactly `by`.
constexpr bool anyPairDiffers(Digits d, int by) {
    return absDiff(d.h, d.t) == by || absDiff(d.t, d.u) == by || absDiff(d.h, d.u) == by;
}

constexpr bool hasDigit(Digits d, int digit) { return d.h == digit || d.t == digit || d.u == digit; }

constexpr std::string_view basicType(Digits d) {
    // For a code IsGroup3 accepts: ABB when tens equal ones, ABA when hundreds equal ones, else
    // BBA.
    if (IsGroup3(d)) return d.t == d.u ? "ABB" : d.h == d.u ? "ABA" : "BBA";
    return IsLeopard(d) ? "AAA" : "ABC";
}

constexpr std::string_view consecutiveType(Digits d) {
    const int n = d.number();
    // 890, 901, 098 and 109 run in order across the 9 to 0 wrap; 345 and 543 run in order plainly.
    const bool wrapsInOrder = n == 890 || n == 901 || n == 98 || n == 109;
    if (wrapsInOrder || (d.h + 1 == d.t && d.t + 1 == d.u) || (d.h == d.t + 1 && d.t == d.u + 1)) return "顺序三连";
    const Digits box = d.sorted();
    // Sorted digits in a run, or the wrapping sets 089 and 019, give 乱序三连, e.g. 453.
    if (box == Digits{0, 8, 9} || box == Digits{0, 1, 9} || (box.h + 1 == box.t && box.t + 1 == box.u))
        return "乱序三连";
    if (IsGroup3(d) && ((hasDigit(d, 0) && hasDigit(d, 9)) || anyPairDiffers(d, 1))) return "组三两连";
    // Checked in this order, with 9 and 0 adjacent: 905 is 百十两连 and 156 is 十个两连.
    if (ringAdjacent(d.h, d.t)) return "百十两连";
    if (ringAdjacent(d.t, d.u)) return "十个两连";
    if (ringAdjacent(d.h, d.u)) return "百个两连";
    return "不连";
}

constexpr std::string_view spacingType(Digits d) {
    const Digits box = d.sorted();
    // 135 and 531 sort to steps of two and are 三隔; 130 has one pair two apart and is 两隔.
    if (box.t == box.h + 2 && box.u == box.t + 2) return "三隔";
    return anyPairDiffers(d, 2) ? "两隔" : "不隔";
}

constexpr std::string_view riseFallType(Digits d) {
    if (d.h < d.t && d.t < d.u) return "升组合";
    if (d.h > d.t && d.t > d.u) return "降组合";
    if (d.h < d.t && d.t > d.u) return "凸组合";
    if (d.h > d.t && d.t < d.u) return "凹组合";
    // Codes with two equal neighbouring digits, such as 112, fall through to 偏组合 unless IsLeopard
    // accepts them.
    return IsLeopard(d) ? "平组合" : "偏组合";
}

// Number / 250 picks the zone: 0 to 249 A区, 250 to 499 B区, 500 to 749 C区, 750 to 999 D区.
constexpr std::string_view zone(Digits d) { return kZones[d.number() / 250]; }

struct Entry {
    std::string_view name;
    std::string_view (*rule)(Digits);
    std::span<const std::string_view> values;
};

// In CategoryId order.
constexpr Entry kCategories[] = {
    {"基本类型", &basicType, kBasicTypes},
    {"连号类型", &consecutiveType, kConsecutiveTypes},
    {"隔号类型", &spacingType, kSpacingTypes},
    {"升降组合", &riseFallType, kRiseFallTypes},
    {"号码区段", &zone, kZones},
};
static_assert(std::size(kCategories) == kCategoryCount);

const Entry& entry(CategoryId id) { return kCategories[static_cast<int>(id)]; }

// Per category and code number, the index of the code's text in the category's values.
using TextTable = std::array<std::array<std::uint8_t, kCodeCount>, kCategoryCount>;

const TextTable& textTable() {
    // Built on first call; a function-local static is initialized only once, even with concurrent
    // callers.
    static const TextTable table = [] {
        TextTable t{};
        for (int c = 0; c < kCategoryCount; ++c) {
            const Entry& e = kCategories[c];
            for (int n = 0; n < kCodeCount; ++n) {
                const auto text = e.rule(Digits::of(n));
                // Every list has at most seven texts, so the index fits a byte.
                t[c][n] =
                    static_cast<std::uint8_t>(std::find(e.values.begin(), e.values.end(), text) - e.values.begin());
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

std::optional<CategoryId> findCategory(std::string_view name) {
    for (int c = 0; c < kCategoryCount; ++c)
        if (kCategories[c].name == name) return static_cast<CategoryId>(c);
    return std::nullopt;
}

std::string_view categoryName(CategoryId id) { return entry(id).name; }

std::vector<std::string_view> categoryNames() {
    std::vector<std::string_view> names;
    for (const Entry& e : kCategories) names.push_back(e.name);
    return names;
}

std::span<const std::string_view> categoryValues(CategoryId id) { return entry(id).values; }

std::string_view categoryText(CategoryId id, int codeNumber) {
    return entry(id).values[textTable()[static_cast<std::size_t>(id)][static_cast<std::size_t>(codeNumber)]];
}

std::string_view CodeCategory(std::string_view name, std::string_view code) {
    const auto id = findCategory(name);
    const int number = codeNumber(code);
    // An unknown category name or a negative code number gives an empty view.
    if (!id || number < 0) return {};
    return categoryText(*id, number);
}

}  // namespace cf::number
