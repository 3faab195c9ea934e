/*
 * Matches a code when its value of an extreme-digit item is one of the listed digits and, for a
 * named position, that digit sits there; readBody turns the position letter into a place index
 * that match compares with number::extremePosition.
 */
#include "core/filters/kinds/xd_big_small_flt.h"

#include "core/number/matching.h"

namespace cf::filters {

namespace {

// Index 0 is "*", so a found letter's index is the place itself: H 1, T 2, O 3.
constexpr std::string_view kPlaces = "*HTO";

// Where the item's digit stands in the code (1 to 3); -1 for an item that is
// not 最大数, 中间数 or 最小数.
int placeOf(const TXDFltSet& r, int codeNumber) {
    return number::extremePosition(r.item, number::codeText(codeNumber));
}

}  // namespace

TXDBigSmallFlt::TXDBigSmallFlt() : DkFilter("相对大小") {}

// item, position, digits.
std::optional<TXDFltSet> TXDBigSmallFlt::readBody(const BodyFields& f) const {
    const auto column = ItemColumn::find(f[0]);
    const auto list = IntList::parse(f[2]);
    const auto place = kPlaces.find(f[1]);
    if (!column || !list || place == std::string_view::npos) return std::nullopt;
    return TXDFltSet{
        .item = f[0], .position = f[1], .digits = f[2], .column = *column, .list = *list, .place = static_cast<int>(place)};
}

bool TXDBigSmallFlt::resolve(TXDFltSet& r, const FilterContext& context) const {
    r.column.fill(context.indicators);
    return true;
}

LineMatch TXDBigSmallFlt::match(const TXDFltSet& r, int codeNumber) const {
    const int value = r.column.value(codeNumber);
    const bool placed = r.place == 0 || placeOf(r, codeNumber) == r.place;
    // A negative item value never matches, whatever the list holds.
    return value >= 0 && r.list.contains(value) && placed ? LineMatch::Matches : LineMatch::Misses;
}

std::string TXDBigSmallFlt::valueText(const TXDFltSet& r, int codeNumber) const {
    const int place = placeOf(r, codeNumber);
    const std::string value = std::to_string(r.column.value(codeNumber));
    // Without a place (placeOf below 1) only the value is shown; place 1 with value 9 gives "H:9".
    return place > 0 ? std::string(1, kPlaces[static_cast<std::size_t>(place)]) + ":" + value : value;
}

}  // namespace cf::filters
