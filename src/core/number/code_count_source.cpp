/*
 * Computes the code-count table by going through all 1000 codes. values picks a text function for
 * the item through seedTextOf, gathers the distinct texts it gives over every code and orders
 * them. count tests every code with one ValueTest built for the item and value. seedItems lists
 * the items that seedTextOf answers, and defaultCodeCountSource hands out one shared instance.
 */
#include "core/number/code_count_source.h"

#include <algorithm>
#include <set>

#include "core/number/category.h"
#include "core/number/code.h"
#include "core/number/feature.h"
#include "core/number/indicator.h"
#include "core/number/ratio.h"
#include "core/number/value_test.h"

namespace cf::number {

namespace {

using TextOf = std::string (*)(std::string_view item, std::string_view code);

// How a seed item writes its value for a code; null for any other item.
TextOf seedTextOf(std::string_view item) {
    // Code-only indicators are written as decimal numbers; categories, ratios and code-only
    // features supply their own texts.
    if (const auto id = findIndicator(item); id && isCodeOnly(*id))
        return [](std::string_view name, std::string_view code) { return std::to_string(IndicatorValue(name, code)); };
    if (findCategory(item))
        return [](std::string_view name, std::string_view code) { return std::string(CodeCategory(name, code)); };
    if (isRatio(item)) return &RatioText;
    if (isCodeOnlyFeature(item))
        return [](std::string_view name, std::string_view code) { return CodeFeature({}, name, code); };
    return nullptr;
}

// Non-negative decimal texts: the shorter is smaller, then by characters.
bool numericLess(const std::string& a, const std::string& b) {
    // "9" sorts before "10" because it is shorter; texts of equal length, such as "12" and "21",
    // compare character by character.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

std::vector<std::string> CountingCodeCountSource::values(std::string_view item) const {
    const TextOf textOf = seedTextOf(item);
    if (!textOf) return {};
    // The set removes duplicates and orders the texts by bytes, which is the order kept for
    // categories, ratios and features.
    std::set<std::string> distinct;
    for (const auto& code : allCodes()) distinct.insert(textOf(item, code));
    std::vector<std::string> values(distinct.begin(), distinct.end());
    // Indicator values are numbers, so they are sorted again: byte order would put "10" before
    // "9".
    if (findIndicator(item)) std::sort(values.begin(), values.end(), numericLess);
    return values;
}

std::optional<int> CountingCodeCountSource::count(std::string_view item, std::string_view value) const {
    const ValueTest hasValue(item, value);
    // Never nullopt: every item and value gets the number of codes that the ValueTest accepts.
    return static_cast<int>(std::count_if(allCodes().begin(), allCodes().end(), hasValue));
}

std::vector<std::string> CountingCodeCountSource::seedItems() {
    std::vector<std::string> items;
    for (const auto name : indicatorNames())
        if (isCodeOnly(*findIndicator(name))) items.emplace_back(name);
    for (const auto name : categoryNames()) items.emplace_back(name);
    for (const auto name : ratioNames()) items.emplace_back(name);
    for (const auto name : featureNames())
        if (isCodeOnlyFeature(name)) items.emplace_back(name);
    return items;
}

const CodeCountSource& defaultCodeCountSource() {
    // A function-local static, built on the first call and shared by every caller after that.
    static const CountingCodeCountSource source;
    return source;
}

}  // namespace cf::number
