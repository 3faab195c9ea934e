#include "core/filters/kinds/add_dan_flt.h"

#include "core/filters/kinds/body_text.h"
#include "core/number/matching.h"

namespace cf::filters {

TAddDanFlt::TAddDanFlt() : DkFilter("加胆过滤") {}

// "P:" three digits or "*"; "A:" any number of digits.
std::optional<TAddDanSet> TAddDanFlt::readBody(std::string_view body) const {
    const auto parts = splitBody(body, ':');
    if (!parts || (parts->head != "P" && parts->head != "A")) return std::nullopt;
    const bool positional = parts->head == "P";
    const bool valid =
        positional ? parts->tail.size() == 3 && onlyOf(parts->tail, kPatternChars) : onlyOf(parts->tail, kDigitChars);
    if (!valid) return std::nullopt;
    return TAddDanSet{.positional = positional, .digits = std::string(parts->tail)};
}

LineMatch TAddDanFlt::match(const TAddDanSet& r, int codeNumber) const {
    const std::string& code = number::codeText(codeNumber);
    const bool matches =
        r.positional ? number::matchesPositionalWildcard(code, r.digits) : number::sharesAnyDigit(code, r.digits);
    return matches ? LineMatch::Matches : LineMatch::Misses;
}

std::string TAddDanFlt::valueText(const TAddDanSet&, int codeNumber) const { return number::codeText(codeNumber); }

}  // namespace cf::filters
