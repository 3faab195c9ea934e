/*
 * Decides whether a three-digit code has a given value of an item, and counts how many codes have
 * it. The ValueTest constructor sorts the item into a family once and caches what each test needs:
 * the position, indicator, category, digit set, feature index or the value's number. operator()
 * then only compares each code against that cached form. CodeHasValue builds a one-off ValueTest
 * for a single code. CodeCountOfValue computes fixed counts for the selection items and 连号类型, asks
 * the CodeCountSource for every other item, and reads an absent count as 0.
 */
#include "core/number/value_test.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "core/number/code.h"
#include "core/number/matching.h"
#include "core/number/ratio.h"

namespace cf::number {

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The number a value stands for, when it is written the way the indicators write
// theirs ("7", not "07" or "+7").
std::optional<int> plainNumber(std::string_view value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars alone would take "07" as 7 and would stop early on "7x". Requiring the whole text
    // to be consumed, and the number to print back as the same text, rejects both.
    if (error != std::errc() || end != value.data() + value.size() || std::to_string(number) != value)
        return std::nullopt;
    return number;
}

// Codes per 连号类型 text.
constexpr std::pair<std::string_view, int> kConsecutiveCounts[] = {
    {"顺序三连", 20},  {"乱序三连", 40},  {"组三两连", 60}, {"百十两连", 120},
    {"十个两连", 120}, {"百个两连", 120}, {"不连", 520},
};

}  // namespace

// The order of the checks decides the family when a name fits several: fixed selection names
// first, then digit-set items, ratios, known features (code-only before history), other names
// containing 特征, indicators, then categories. A name matching none stays Other.
ValueTest::ValueTest(std::string_view item, std::string_view value, const IndicatorContext& ctx)
    : item_(item), value_(value), ctx_(&ctx) {
    constexpr std::array<std::string_view, 3> kPositionItems{"百位单码", "十位单码", "个位单码"};
    const auto position = std::find(kPositionItems.begin(), kPositionItems.end(), item);
    if (position != kPositionItems.end()) {
        family_ = Family::PositionDigit;
        // The index is the character position in the code: 百位单码 gives 0 and 十位单码 gives 1, so code
        // "125" has 十位单码 value "2".
        position_ = static_cast<std::size_t>(position - kPositionItems.begin());
    } else if (item == "组选单码") {
        family_ = Family::AnyDigit;
    } else if (item == "单选二码") {
        family_ = Family::StraightPair;
    } else if (item == "组选二码") {
        family_ = Family::BoxPair;
    } else if (item == "单选三码") {
        family_ = Family::StraightCode;
    } else if (item == "组选三码") {
        family_ = Family::BoxCode;
    } else if (const auto digitSet = parseDigitSetItem(item)) {
        family_ = Family::DigitSet;
        digitSet_ = *digitSet;
    } else if (isRatio(item)) {
        family_ = Family::Ratio;
    } else if (const auto feature = findFeature(item); feature && isCodeOnlyFeature(item)) {
        family_ = Family::CodeOnlyFeature;
        feature_ = *feature;
        featureIndex_ = featureIndexOfText(*feature, value);
    } else if (feature) {
        family_ = Family::HistoryFeature;
        // The history is taken for ctx.selectedIssue at construction, so a later change of the
        // selected issue does not reach this test.
        history_ = HistoryFeature::at(*feature, ctx.selectedIssue, ctx);
        featureIndex_ = featureIndexOfText(*feature, value);
    } else if (contains(item, "特征")) {
        family_ = Family::Feature;
    } else if (const auto indicator = findIndicator(item)) {
        family_ = Family::Indicator;
        indicator_ = *indicator;
        // A value not in plain form leaves number_ empty, and an empty optional never equals an
        // int, so such a value never matches a defined indicator value.
        number_ = plainNumber(value);
    } else if (const auto category = findCategory(item)) {
        family_ = Family::Category;
        category_ = *category;
    }
}

bool ValueTest::operator()(std::string_view code) const {
    // This check comes before the switch, so it holds even for Other with an empty value.
    if (code.empty()) return false;
    switch (family_) {
    // The value must be a single character, and codes too short for the position fail: 个位单码 with
    // "5" matches "125" but not "12".
    case Family::PositionDigit: return value_.size() == 1 && position_ < code.size() && code[position_] == value_[0];
    case Family::AnyDigit: return value_.size() == 1 && code.find(value_[0]) != std::string_view::npos;
    case Family::StraightPair: return matchesTwoDigitItems(code, value_, "S");
    case Family::BoxPair: return matchesTwoDigitItems(code, value_, "B");
    case Family::StraightCode: return code == value_;
    // The value must be written the way SortDigits writes it; a value in any other digit order
    // never matches.
    case Family::BoxCode: return SortDigits(code) == value_;
    case Family::DigitSet: return hasDigitSetValue(code);
    case Family::Ratio: return RatioText(item_, code) == value_;
    case Family::CodeOnlyFeature: {
        // Compared by position in the feature's value list, without building the text.
        const int number = codeNumber(code);
        // A negative codeNumber marks a code with no number, and such a code has only the empty
        // value.
        return number < 0 ? value_.empty() : featureIndexOfCode(feature_, number) == featureIndex_;
    }
    case Family::HistoryFeature: {
        // A code without a feature string has the empty value only.
        const int number = codeNumber(code);
        return number < 0 || !history_->hasValue() ? value_.empty() : history_->indexOf(number) == featureIndex_;
    }
    case Family::Feature: return CodeFeature(ctx_->selectedIssue, item_, code, *ctx_) == value_;
    case Family::Indicator: {
        // An indicator without a value falls back to its category text, which is empty.
        const int value = indicatorValue(indicator_, code, *ctx_);
        return value == -1 ? value_.empty() : value == number_;
    }
    case Family::Category: {
        const int number = codeNumber(code);
        return (number < 0 ? std::string_view() : categoryText(category_, number)) == value_;
    }
    case Family::Other: return value_.empty();
    }
    // Reached only when family_ holds a value outside the enumerators.
    return false;
}

bool ValueTest::hasDigitSetValue(std::string_view code) const {
    // A code fails before its shape is checked when it has fewer than three characters, or when
    // countDigitsIn of its first three against the value is not 3.
    if (code.size() < 3 || countDigitsIn(code.substr(0, 3), value_) != 3) return false;
    switch (digitSet_.shape) {
    case SetShape::Group6: return IsGroup6(code);
    case SetShape::Group3: return IsGroup3(code);
    case SetShape::Any: return true;
    }
    return false;
}

bool CodeHasValue(std::string_view item, std::string_view code, std::string_view value, const IndicatorContext& ctx) {
    return ValueTest(item, value, ctx)(code);
}

int CodeCountOfValue(std::string_view item, std::string_view value, const CodeCountSource& source) {
    // Exactly one straight code is each value, whatever the value text is.
    if (item == "单选三码") return 1;
    if (item == "组选三码") {
        if (!isValidCode(value)) return 0;
        // 112 has three arrangements (112, 121, 211), 123 has six, and 111 has one.
        return IsLeopard(value) ? 1 : IsGroup3(value) ? 3 : 6;
    }
    if (const auto digitSet = parseDigitSetItem(item)) {
        const int k = digitSet->size;
        switch (digitSet->shape) {
        // With k = 5 digits: Any gives 125, Group6 gives 5·4·3 = 60, and Group3 gives 3·5·4 = 60.
        case SetShape::Any: return k * k * k;
        case SetShape::Group6: return k * (k - 1) * (k - 2);  // ordered picks of 3 different digits
        case SetShape::Group3: return 3 * k * (k - 1);        // the pair digit, the single digit, its position
        }
    }
    // The seven kConsecutiveCounts add up to 1000, the whole code space; a text outside the table
    // gives 0.
    if (item == "连号类型") {
        for (const auto& [text, count] : kConsecutiveCounts)
            if (text == value) return count;
        return 0;
    }
    return source.count(item, value).value_or(0);
}

}  // namespace cf::number
