/*
 * Implements 3D变换: a code's transform text is both its judged value and the value the check rows
 * show.
 */
#include "core/filters/kinds/change3d_flt.h"

#include <algorithm>

#include "core/number/matching.h"

namespace cf::filters {

T3DChangeFlt::T3DChangeFlt() : DkFilter("3D变换") {}

std::optional<T3DChangeSet> T3DChangeFlt::readBody(const BodyFields& f) const {
    return T3DChangeSet{.mode = f[0], .type = f[1], .values = f[2]};
}

LineMatch T3DChangeFlt::match(const T3DChangeSet& r, int codeNumber) const {
    // Judging through valueText keeps the shown value and the judged value identical.
    return number::inList(valueText(r, codeNumber), r.values) ? LineMatch::Matches : LineMatch::Misses;
}

std::string T3DChangeFlt::valueText(const T3DChangeSet& r, int codeNumber) const {
    const std::string& code = number::codeText(codeNumber);
    // Any type other than "2D" takes the one-digit form. For example, mode "H" with code 123 gives
    // p = 3 and q = 5, so "2D" yields "35" and "1D" yields "8".
    return r.type == "2D" ? number::twoDigitForm(code, r.mode) : number::oneDigitForm(code, r.mode);
}

}  // namespace cf::filters
