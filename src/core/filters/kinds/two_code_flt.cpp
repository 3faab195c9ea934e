#include "core/filters/kinds/two_code_flt.h"

#include <algorithm>

#include "core/filters/kinds/body_text.h"
#include "core/number/matching.h"

namespace cf::filters {

namespace {

// Two digits or "*" each; empty items (nothing ticked) aside.
bool arePairs(std::string_view pairs) {
    const auto items = number::splitList(pairs);
    return std::all_of(items.begin(), items.end(), [](std::string_view item) {
        return item.empty() || (item.size() == 2 && onlyOf(item, kPatternChars));
    });
}

bool found(const TTwoCodeSet& r, int codeNumber) {
    return number::matchesTwoDigitItems(number::codeText(codeNumber), r.pairs, std::string_view(&r.mode, 1));
}

}  // namespace

TTwoCodeFlt::TTwoCodeFlt() : DkFilter("二码过滤") {}

std::optional<TTwoCodeSet> TTwoCodeFlt::readBody(std::string_view body) const {
    if (body.size() < 2 || body[1] != ':' || !arePairs(body.substr(2))) return std::nullopt;
    return TTwoCodeSet{.mode = body[0], .pairs = std::string(body.substr(2))};
}

LineMatch TTwoCodeFlt::match(const TTwoCodeSet& r, int codeNumber) const {
    return found(r, codeNumber) ? LineMatch::Matches : LineMatch::Misses;
}

std::string TTwoCodeFlt::valueText(const TTwoCodeSet& r, int codeNumber) const {
    return found(r, codeNumber) ? "存在" : "不存在";
}

}  // namespace cf::filters
