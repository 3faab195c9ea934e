/*
 * Implements 加胆过滤: each code is matched against a positional pattern or a set of banker digits,
 * using the code's text alone.
 */
#include "core/filters/kinds/add_dan_flt.h"

#include "core/number/matching.h"

namespace cf::filters {

TAddDanFlt::TAddDanFlt() : DkFilter("加胆过滤") {}

// "P" or "A", the pattern or the banker digits.
std::optional<TAddDanSet> TAddDanFlt::readBody(const BodyFields& f) const {
    // Any first field other than "P" takes the any-digit test, not just "A".
    return TAddDanSet{.positional = f[0] == "P", .digits = f[1]};
}

LineMatch TAddDanFlt::match(const TAddDanSet& r, int codeNumber) const {
    const std::string& code = number::codeText(codeNumber);
    // For example, with "A:37" the code text "305" matches through its 3.
    const bool matches =
        r.positional ? number::matchesPositionalWildcard(code, r.digits) : number::sharesAnyDigit(code, r.digits);
    return matches ? LineMatch::Matches : LineMatch::Misses;
}

std::string TAddDanFlt::valueText(const TAddDanSet&, int codeNumber) const { return number::codeText(codeNumber); }

}  // namespace cf::filters
