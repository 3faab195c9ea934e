/*
 * Gives the selectable values for an indicator or item name by trying sources in a fixed order.
 * Known indicators come first, using their offered values or else the source's. Then come the two
 * miss totals, categories, the "个数" and "单码" name patterns and the fixed code lists. Digit-set
 * items and features follow. The first test that holds decides, and any other name falls back to
 * source.values.
 */
#include "core/number/value_list.h"

#include "core/number/category.h"
#include "core/number/code.h"
#include "core/number/combination.h"
#include "core/number/digit_set_item.h"
#include "core/number/feature.h"
#include "core/number/indicator.h"

namespace cf::number {

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::vector<std::string> numberTexts(int from, int to) {
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n) texts.push_back(std::to_string(n));
    return texts;
}

const std::vector<std::string>& digitLabels() {
    // Built once on first use and shared by every later call.
    static const std::vector<std::string> labels = numberTexts(0, 9);
    return labels;
}

// "00" .. "99".
std::vector<std::string> straightPairs() {
    std::vector<std::string> pairs;
    for (int n = 0; n < 100; ++n) pairs.push_back(codeText(n).substr(1));
    return pairs;
}

// The box forms, ascending: the codes that are their own sorted form.
std::vector<std::string> boxCodes() {
    std::vector<std::string> codes;
    // A code is kept when sorting leaves it unchanged, so "013" is kept but "310" is not.
    for (const auto& code : allCodes())
        if (SortDigits(code) == code) codes.push_back(code);
    return codes;
}

}  // namespace

std::vector<std::string> IndicatorValueList(std::string_view name, const CodeCountSource& source) {
    if (const auto id = findIndicator(name)) {
        if (auto offered = offeredValues(*id)) return std::move(*offered);
        return source.values(name);
    }
    if (name == "同位遗漏总值") return numberTexts(0, 200);
    if (name == "数字遗漏总值") return numberTexts(0, 100);
    if (const auto category = findCategory(name)) {
        const auto values = categoryValues(*category);
        return {values.begin(), values.end()};
    }
    // Substring tests: any name containing "个数" gets 0 to 3 before "单码" is checked.
    if (contains(name, "个数")) return numberTexts(0, 3);
    if (contains(name, "单码")) return numberTexts(0, 9);
    if (name == "单选二码") return straightPairs();
    if (name == "组选二码") return combinationTexts(digitLabels(), 2);
    if (name == "单选三码") return allCodes();
    if (name == "组选三码") return boxCodes();
    // A digit-set item lists every combination of its size drawn from the ten digit labels.
    if (const auto digitSet = parseDigitSetItem(name)) return combinationTexts(digitLabels(), digitSet->size);
    if (contains(name, "特征")) return FeatureValueList(name);
    // Names matched by no test take their values from the code-count source.
    return source.values(name);
}

}  // namespace cf::number
