/*
 * Pure list operations on bet codes. The four straight/box conversions share replaceEach, which
 * swaps each code of one shape for the forms a helper gives, keeps each produced form once, and
 * sorts. complement and shift take their removed list from allExcept over number::allCodes. The
 * removals partition the input through splitBy.
 */
#include "core/bets/code_conversions.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "core/number/code.h"

namespace cf::bets {

namespace {

using ShapeTest = bool (*)(std::string_view);
constexpr ShapeTest IsLeopard = number::IsLeopard;
constexpr ShapeTest IsGroup3 = number::IsGroup3;
constexpr ShapeTest IsGroup6 = number::IsGroup6;

// Codes matching `convert` are replaced by the codes `forms` gives, each
// produced form kept once; other codes stay as they are.
CodeList replaceEach(const CodeList& codes, ShapeTest convert,
                     const std::function<CodeList(const std::string&)>& forms, bool ascending) {
    CodeList out;
    std::unordered_set<std::string> produced;
    for (const auto& code : codes) {
        // Codes outside the shape are copied as they are, duplicates included; only the produced
        // forms are deduplicated, and they are not checked against the copied codes.
        if (!convert(code)) {
            out.push_back(code);
            continue;
        }
        for (auto& form : forms(code)) {
            if (produced.insert(form).second) out.push_back(std::move(form));
        }
    }
    sortCodes(out, ascending);
    return out;
}

CodeList boxForm(const std::string& code) {
    return {number::SortDigits(code.substr(0, 3))};
}

// Every distinct ordering of the code's three digits.
CodeList permutations(const std::string& code) {
    // Starting next_permutation from the lowest ordering lists each distinct ordering once: "112"
    // gives 112, 121 and 211, while three different digits give six.
    std::string digits = number::SortDigits(code.substr(0, 3));
    CodeList out;
    do {
        out.push_back(digits);
    } while (std::next_permutation(digits.begin(), digits.end()));
    return out;
}

CodeList sortedUnique(CodeList codes) {
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

CodeList allExcept(const CodeList& present) {
    std::unordered_set<std::string> in(present.begin(), present.end());
    CodeList out;
    // The output follows the order of number::allCodes; an entry of `present` that is not among
    // them has no effect.
    for (const auto& code : number::allCodes()) {
        if (!in.count(code)) out.push_back(code);
    }
    return out;
}

CodeSplit splitBy(const CodeList& codes, const std::function<bool(const std::string&)>& remove) {
    CodeSplit split;
    for (const auto& code : codes) (remove(code) ? split.removed : split.kept).push_back(code);
    return split;
}

}  // namespace

void sortCodes(CodeList& codes, bool ascending) {
    // This is plain string order, which matches numeric order for three-digit codes.
    if (ascending) {
        std::sort(codes.begin(), codes.end());
    } else {
        std::sort(codes.begin(), codes.end(), std::greater<>());
    }
}

CodeList toGroup3Box(const CodeList& codes, bool ascending) {
    return replaceEach(codes, IsGroup3, boxForm, ascending);
}

CodeList toGroup6Box(const CodeList& codes, bool ascending) {
    return replaceEach(codes, IsGroup6, boxForm, ascending);
}

CodeList group3ToStraight(const CodeList& codes, bool ascending) {
    return replaceEach(codes, IsGroup3, permutations, ascending);
}

CodeList group6ToStraight(const CodeList& codes, bool ascending) {
    return replaceEach(codes, IsGroup6, permutations, ascending);
}

CodeSplit complement(const CodeList& codes) {
    return {allExcept(codes), codes};
}

CodeSplit shift(const CodeList& codes, int delta) {
    CodeSplit split;
    for (const auto& code : codes) {
        int n = number::codeNumber(code);
        if (n < 0) {
            split.kept.push_back(code);
            continue;
        }
        // Clamping keeps the ends fixed: {"998","999"} shifted by +1 gives kept {"999","999"}, and
        // 000 minus 1 stays 000.
        split.kept.push_back(number::codeText(std::clamp(n + delta, 0, 999)));
    }
    // Removed means every code absent from the shifted list; allExcept looks codes up in a set, so
    // duplicates do not matter.
    split.removed = allExcept(sortedUnique(split.kept));
    return split;
}

CodeSplit removeShape(const CodeList& codes, Shape shape) {
    // Any shape other than Leopard or Group3 selects the 组六 test.
    auto test = shape == Shape::Leopard ? IsLeopard : shape == Shape::Group3 ? IsGroup3 : IsGroup6;
    return splitBy(codes, [test](const std::string& code) { return test(code); });
}

CodeSplit removeEqualTo(const CodeList& codes, const CodeList& results) {
    std::unordered_set<std::string> drawn(results.begin(), results.end());
    return splitBy(codes, [&drawn](const std::string& code) { return drawn.count(code) > 0; });
}

CodeList withoutDuplicates(const CodeList& codes) {
    CodeList out;
    std::unordered_set<std::string> seen;
    for (const auto& code : codes) {
        if (seen.insert(code).second) out.push_back(code);
    }
    return out;
}

CodeList Expand(std::string_view compound) {
    auto first = compound.find(',');
    auto second = first == std::string_view::npos ? first : compound.find(',', first + 1);
    // With fewer than two commas there are no codes; everything after the second comma, further
    // commas included, becomes the third part.
    if (second == std::string_view::npos) return {};
    std::string_view a = compound.substr(0, first);
    std::string_view b = compound.substr(first + 1, second - first - 1);
    std::string_view c = compound.substr(second + 1);
    CodeList out;
    out.reserve(a.size() * b.size() * c.size());
    // An empty part yields no codes; the characters are used as given, with no digit check.
    for (char x : a) {
        for (char y : b) {
            for (char z : c) out.push_back({x, y, z});
        }
    }
    return out;
}

}  // namespace cf::bets
