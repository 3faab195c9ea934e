/*
 * Provides the field predicates that the kinds' codecs are built from: membership in a fixed set,
 * per-item checks on comma lists, integers and integer lists, indicator names, position masks and
 * fixed-length character tests. It also reads the three counts of a ratio.
 */
#include "core/filters/codecs/field_tests.h"

#include <algorithm>
#include <vector>

#include "core/filters/kinds/int_list.h"
#include "core/filters/settings_text.h"
#include "core/number/indicator.h"
#include "core/number/matching.h"

namespace cf::filters {

FieldTest oneOf(std::initializer_list<std::string_view> texts) {
    // The initializer list is copied into a vector because its backing array does not outlive the
    // call; the views still point at the caller's texts.
    return [list = std::vector<std::string_view>(texts)](std::string_view text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    };
}

bool isListOf(std::string_view list, const FieldTest& item) {
    const auto items = number::splitList(list);
    // A list that is empty or holds only empty items passes.
    return std::all_of(items.begin(), items.end(), [&](std::string_view i) { return i.empty() || item(i); });
}

bool isInteger(std::string_view text) { return parseInteger(text).has_value(); }

bool isIntegerList(std::string_view text) { return IntList::parse(text).has_value(); }

bool isNumericIndicator(std::string_view name) { return number::findIndicator(name).has_value(); }

bool isPositionMask(std::string_view letters) {
    return letters.size() == 3 && onlyOf(letters, "Yn") && letters.find('Y') != std::string_view::npos;
}

FieldTest charsOf(std::size_t n, std::string_view allowed) {
    return [n, allowed](std::string_view text) { return text.size() == n && onlyOf(text, allowed); };
}

std::optional<std::array<int, 3>> readRatio(std::string_view text) {
    // The separator is the full-width colon, several bytes in UTF-8, so the step past it uses its
    // size rather than 1.
    constexpr std::string_view kColon = "：";
    std::array<int, 3> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // The first two counts end at a colon and the third takes the rest. Example: "1：2：3" gives
        // {1, 2, 3}; a missing colon gives npos for an early count and the whole read fails.
        const auto end = i + 1 < counts.size() ? text.find(kColon) : text.size();
        const auto count = end == std::string_view::npos ? std::nullopt : parseInteger(text.substr(0, end));
        if (!count) return std::nullopt;
        counts[i] = *count;
        // After the last count end equals the text size, and min keeps remove_prefix in range.
        text.remove_prefix(std::min(text.size(), end + kColon.size()));
    }
    return counts;
}

}  // namespace cf::filters
