/*
 * Holds feature names and their symbol alphabets, and maps a code to its feature string. Each
 * entry of kFeatures gives the symbols and, for code-only features, a function from a digit to a
 * symbol index. The three indices, read as a base-2 or base-3 number, give the position in
 * FeatureValueList. indexTable precomputes that number for every code-only feature and code,
 * textOfIndex writes it back as symbols, and featureIndexOfText parses a string into it. History
 * features take their index from HistoryFeature instead.
 */
#include "core/number/feature.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/number/code.h"
#include "core/number/digit_class.h"
#include "core/number/history_feature.h"
#include "core/number/indicator.h"

namespace cf::number {

namespace {

// Index of the symbol a digit gets; the code is there for features that compare
// the digit with something of the whole code.
using SymbolOf = int (*)(int digit, Digits code);

template <DigitClass... Classes>
int classSymbol(int digit, Digits) {
    // Each class tuple listed in kFeatures covers all ten digits, so firstClassOf gives -1 here
    // only for a digit outside 0..9.
    constexpr DigitClass classes[] = {Classes...};
    return firstClassOf(classes, digit);
}

// 上, 下 or 平 against the code's 平均值.
int levelSymbol(int digit, Digits code) {
    const int average = indicatorTable().value(IndicatorId::Average, code.number());
    // The returned indices 0, 1 and 2 match the entry's symbols 上, 下 and 平.
    return digit > average ? 0 : digit < average ? 1 : 2;
}

struct Entry {
    std::string_view name;
    std::array<std::string_view, 3> symbols;
    int symbolCount;
    SymbolOf symbolOf;  // null for the features that read the draw history
};

using C = DigitClass;

// Entries must stay in FeatureId order, because entry and findFeature map between them by index;
// the static_assert checks only the count.
constexpr Entry kFeatures[] = {
    {"奇偶特征", {"奇", "偶"}, 2, &classSymbol<C::Odd, C::Even>},
    {"大小特征", {"大", "小"}, 2, &classSymbol<C::Big, C::Small>},
    {"质合特征", {"质", "合"}, 2, &classSymbol<C::Prime, C::Composite>},
    {"012路特征", {"0", "1", "2"}, 3, &classSymbol<C::Route0, C::Route1, C::Route2>},
    {"大中小特征", {"大", "中", "小"}, 3, &classSymbol<C::High, C::Middle, C::Low>},
    {"上下平特征", {"上", "下", "平"}, 3, &levelSymbol},
    {"升平降特征", {"升", "平", "降"}, 3, nullptr},
    {"冷温热特征", {"冷", "温", "热"}, 3, nullptr},
    {"邻孤传特征", {"邻", "孤", "传"}, 3, nullptr},
    {"复隔中特征", {"复", "隔", "中"}, 3, nullptr},
};

// In FeatureId order.
static_assert(std::size(kFeatures) == static_cast<std::size_t>(FeatureId::Repeat) + 1);

const Entry& entry(FeatureId id) { return kFeatures[static_cast<std::size_t>(id)]; }

const Entry* find(std::string_view name) {
    const auto id = findFeature(name);
    return id ? &entry(*id) : nullptr;
}

// The symbol indices of the three positions read as a number in the feature's base:
// the position of the string in FeatureValueList.
int indexOfCode(const Entry& e, Digits d) {
    // For 奇偶特征 and code 258 the symbols are 1 (偶), 0 (奇) and 1, giving (1*2+0)*2+1 = 5, which
    // textOfIndex turns back into "偶奇偶".
    return (e.symbolOf(d.h, d) * e.symbolCount + e.symbolOf(d.t, d)) * e.symbolCount + e.symbolOf(d.u, d);
}

// Per code-only feature and code number, indexOfCode, built once.
using IndexTable = std::array<std::array<std::uint8_t, kCodeCount>, std::size(kFeatures)>;

const IndexTable& indexTable() {
    static const IndexTable table = [] {
        // The largest index is 26, so uint8_t holds it; history feature rows stay zero and are
        // never read, because featureIndexOfCode checks symbolOf first.
        IndexTable t{};
        for (std::size_t f = 0; f < std::size(kFeatures); ++f)
            if (kFeatures[f].symbolOf)
                for (int n = 0; n < kCodeCount; ++n)
                    t[f][static_cast<std::size_t>(n)] =
                        static_cast<std::uint8_t>(indexOfCode(kFeatures[f], Digits::of(n)));
        return t;
    }();
    return table;
}

std::string textOfIndex(const Entry& e, int index) {
    std::string text;
    // Places are read from the most significant down, the same order indexOfCode uses to build the
    // index.
    for (int place : {e.symbolCount * e.symbolCount, e.symbolCount, 1})
        text += e.symbols[static_cast<std::size_t>(index / place % e.symbolCount)];
    return text;
}

}  // namespace

std::optional<FeatureId> findFeature(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kFeatures); ++i)
        if (kFeatures[i].name == name) return static_cast<FeatureId>(i);
    return std::nullopt;
}

std::vector<std::string_view> featureNames() {
    std::vector<std::string_view> names;
    for (const Entry& e : kFeatures) names.push_back(e.name);
    return names;
}

bool isFeature(std::string_view name) { return find(name) != nullptr; }

bool isCodeOnlyFeature(std::string_view name) {
    const Entry* e = find(name);
    return e && e->symbolOf;
}

std::string CodeFeature(std::string_view issue, std::string_view name, std::string_view code,
                        const IndicatorContext& ctx) {
    const auto id = findFeature(name);
    const int number = codeNumber(code);
    if (!id || number < 0) return {};
    // By this point number is 0..999, because codeNumber returns -1 for anything that is not three
    // digits.
    const int index = entry(*id).symbolOf ? featureIndexOfCode(*id, number)
                                          : HistoryFeature::at(*id, issue, ctx).indexOf(number);
    return featureText(*id, index);
}

std::string featureText(FeatureId id, int index) {
    if (index < 0) return {};
    return textOfIndex(entry(id), index);
}

std::vector<std::string> FeatureValueList(std::string_view name, bool numbered) {
    const Entry* e = find(name);
    if (!e) return {};
    std::vector<std::string> values;
    // 2³ = 8 or 3³ = 27 strings in index order, so entry i is textOfIndex(i), optionally prefixed
    // "i:".
    for (int i = 0; i < e->symbolCount * e->symbolCount * e->symbolCount; ++i)
        values.push_back((numbered ? std::to_string(i) + ":" : std::string()) + textOfIndex(*e, i));
    return values;
}

int featureIndexOfCode(FeatureId id, int codeNumber) {
    if (!entry(id).symbolOf) return -1;
    // codeNumber is not range-checked here, so callers must pass 0..999.
    return indexTable()[static_cast<std::size_t>(id)][static_cast<std::size_t>(codeNumber)];
}

int featureIndexOfText(FeatureId id, std::string_view text) {
    const Entry& e = entry(id);
    int index = 0;
    for (int position = 0; position < 3; ++position) {
        // Each position takes the first symbol that the remaining text starts with and then strips
        // that symbol's bytes, so symbols of any byte length work.
        const auto symbol = std::find_if(e.symbols.begin(), e.symbols.begin() + e.symbolCount,
                                         [&](std::string_view s) { return text.starts_with(s); });
        if (symbol == e.symbols.begin() + e.symbolCount) return -1;
        index = index * e.symbolCount + static_cast<int>(symbol - e.symbols.begin());
        text.remove_prefix(symbol->size());
    }
    // Text left over after three symbols, as in "奇偶奇奇", gives -1.
    return text.empty() ? index : -1;
}

}  // namespace cf::number
