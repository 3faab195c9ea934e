#include "core/filters/kinds/change3d_flt.h"

#include <algorithm>

#include "core/filters/kinds/body_text.h"
#include "core/number/matching.h"

namespace cf::filters {

namespace {

// Every value (empty items aside) is a transform text of the type: two digits
// for "2D", one for "1D".
bool areTransforms(std::string_view values, std::size_t digits) {
    const auto items = number::splitList(values);
    return std::all_of(items.begin(), items.end(), [digits](std::string_view item) {
        return item.empty() || (item.size() == digits && onlyOf(item, kDigitChars));
    });
}

}  // namespace

T3DChangeFlt::T3DChangeFlt() : DkFilter("3D变换") {}

std::optional<T3DChangeSet> T3DChangeFlt::readBody(std::string_view body) const {
    const auto mode = splitBody(body, '|');
    const auto type = mode ? splitBody(mode->tail, ':') : std::nullopt;
    if (!type || (mode->head != "H" && mode->head != "C") || (type->head != "2D" && type->head != "1D") ||
        !areTransforms(type->tail, type->head == "2D" ? 2 : 1))
        return std::nullopt;
    return T3DChangeSet{
        .mode = std::string(mode->head), .type = std::string(type->head), .values = std::string(type->tail)};
}

LineMatch T3DChangeFlt::match(const T3DChangeSet& r, int codeNumber) const {
    return number::inList(valueText(r, codeNumber), r.values) ? LineMatch::Matches : LineMatch::Misses;
}

std::string T3DChangeFlt::valueText(const T3DChangeSet& r, int codeNumber) const {
    const std::string& code = number::codeText(codeNumber);
    return r.type == "2D" ? number::twoDigitForm(code, r.mode) : number::oneDigitForm(code, r.mode);
}

}  // namespace cf::filters
