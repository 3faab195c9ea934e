/*
 * 邻期组合 joins the two head fields back into "kind|position" for parsing. Each code's value is then
 * filled against the reference result, and the line is refused when that result is not a code.
 */
#include "core/filters/kinds/near_flt.h"

#include "core/filters/kinds/history_context.h"

namespace cf::filters {

TNearFlt::TNearFlt() : CodeValueFilter("邻期组合") {}

bool TNearFlt::readHead(std::string_view left, std::string_view right, TNearSet& r) const {
    // Joined again because parseAdjacentItem reads the "kind|position" form.
    r.item = std::string(left) + "|" + std::string(right);
    const auto adjacent = number::parseAdjacentItem(r.item);
    if (!adjacent) return false;
    r.adjacent = *adjacent;
    return true;
}

bool TNearFlt::fillValues(TNearSet& r, const number::IndicatorContext& ctx) const {
    if (!hasReferenceResult(ctx)) return false;
    const std::string& reference = ctx.referenceResult;
    fillEach(r, [&](int n) { return number::adjacentIssueValue(r.adjacent, number::codeText(n), reference); });
    return true;
}

}  // namespace cf::filters
