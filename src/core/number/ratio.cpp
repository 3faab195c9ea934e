/*
 * Maps each ratio name to an ordered list of digit classes. RatioText counts a code's characters
 * per class and writes the counts in that order.
 */
#include "core/number/ratio.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/number/digit_class.h"

namespace cf::number {

namespace {

using C = DigitClass;

constexpr C kOddEven[] = {C::Odd, C::Even};
constexpr C kBigSmall[] = {C::Big, C::Small};
constexpr C kPrimeComposite[] = {C::Prime, C::Composite};
constexpr C kHighMiddleLow[] = {C::High, C::Middle, C::Low};
constexpr C kRoutes[] = {C::Route0, C::Route1, C::Route2};

// The order of `classes` is the order of the counts in the text. No list has more than three
// classes, which is the size of the counts array.
struct Entry {
    std::string_view name;
    std::span<const DigitClass> classes;
};

constexpr Entry kRatios[] = {
    {"奇偶比例", kOddEven},         {"大小比例", kBigSmall}, {"质合比例", kPrimeComposite},
    {"大中小比例", kHighMiddleLow}, {"012路比例", kRoutes},
};

const Entry* find(std::string_view name) {
    const auto* found =
        std::find_if(std::begin(kRatios), std::end(kRatios), [&](const Entry& e) { return e.name == name; });
    return found == std::end(kRatios) ? nullptr : found;
}

}  // namespace

std::vector<std::string_view> ratioNames() {
    std::vector<std::string_view> names;
    for (const Entry& e : kRatios) names.push_back(e.name);
    return names;
}

bool isRatio(std::string_view name) { return find(name) != nullptr; }

std::string RatioText(std::string_view name, std::string_view code) {
    const Entry* e = find(name);
    if (!e || code.empty()) return {};
    std::array<int, 3> counts{};
    for (char c : code)
        if (const int index = firstClassOf(e->classes, c - '0'); index >= 0) ++counts[static_cast<std::size_t>(index)];
    std::string text;
    for (std::size_t i = 0; i < e->classes.size(); ++i) {
        // Two classes give "a：b" and three give "a：b：c". Zero counts are written too, so "135"
        // under 奇偶比例 gives "3：0".
        if (i > 0) text += "：";
        text += std::to_string(counts[i]);
    }
    return text;
}

}  // namespace cf::number
