/*
 * Judges a 二码过滤 line by whether number::matchesTwoDigitItems finds one of its pairs in the code's
 * text under the line's mode; match and valueText both rest on that single test in found.
 */
#include "core/filters/kinds/two_code_flt.h"

#include <algorithm>

#include "core/number/matching.h"

namespace cf::filters {

namespace {

bool found(const TTwoCodeSet& r, int codeNumber) {
    return number::matchesTwoDigitItems(number::codeText(codeNumber), r.pairs, std::string_view(&r.mode, 1));
}

}  // namespace

TTwoCodeFlt::TTwoCodeFlt() : DkFilter("二码过滤") {}

// mode, pairs.
std::optional<TTwoCodeSet> TTwoCodeFlt::readBody(const BodyFields& f) const {
    // Only the first character of the mode field is kept.
    return TTwoCodeSet{.mode = f[0][0], .pairs = f[1]};
}

LineMatch TTwoCodeFlt::match(const TTwoCodeSet& r, int codeNumber) const {
    return found(r, codeNumber) ? LineMatch::Matches : LineMatch::Misses;
}

std::string TTwoCodeFlt::valueText(const TTwoCodeSet& r, int codeNumber) const {
    return found(r, codeNumber) ? "存在" : "不存在";
}

}  // namespace cf::filters
