/*
 * Implements 历史个数: each code's value is how many of its digits lie in one of three reference sets
 * of a named group, taken at the selected issue. readHead stores the group and the class number.
 * fillValues builds the group's three sets, keeps all three in the record and fills codeValues
 * through fillEach. CodeValueFilter then matches those counts against the listed values.
 */
#include "core/filters/kinds/his_count_ex_flt.h"

#include <algorithm>
#include <array>

#include "core/filters/kinds/history_context.h"
#include "core/number/matching.h"
#include "core/number/reference_sets.h"

namespace cf::filters {

namespace {

// groupSets treats any name other than the first two as the third group.
constexpr std::array<std::string_view, 3> kGroups = {"冷温热", "邻孤传", "复隔中"};

// The group's three sets at the selected issue, in class order.
std::array<std::string, 3> groupSets(std::string_view group, const number::IndicatorContext& ctx) {
    if (group == kGroups[0]) {
        auto s = number::HeatSets(ctx);
        return {std::move(s.cold), std::move(s.warm), std::move(s.hot)};
    }
    if (group == kGroups[1]) {
        auto s = number::NeighbourSets(ctx.referenceResult);
        return {std::move(s.neighbour), std::move(s.isolated), std::move(s.repeated)};
    }
    auto s = number::RepeatSets(ctx);
    return {std::move(s.repeated), std::move(s.skipped), std::move(s.middle)};
}

}  // namespace

bool isHistoryCountGroup(std::string_view group) {
    return std::find(kGroups.begin(), kGroups.end(), group) != kGroups.end();
}

THisCountExFlt::THisCountExFlt() : CodeValueFilter("历史个数") {}

// The codec has checked the group and the class number.
bool THisCountExFlt::readHead(std::string_view left, std::string_view right, THisCountSet& r) const {
    r.group = left;
    // The codec guarantees right[0] is the class digit, so '2' becomes 2.
    r.classNumber = right[0] - '0';
    return true;
}

bool THisCountExFlt::fillValues(THisCountSet& r, const number::IndicatorContext& ctx) const {
    // Without a draw before the selected issue or a reference result, false makes ParseSettings
    // drop every line of the filter.
    if (!hasDrawBefore(ctx) || !hasReferenceResult(ctx)) return false;
    auto sets = groupSets(r.group, ctx);
    r.first = std::move(sets[0]);
    r.second = std::move(sets[1]);
    r.third = std::move(sets[2]);
    // Class 1 picks the first set, class 2 the second, and any other class the third.
    const std::string& chosen = r.classNumber == 1 ? r.first : r.classNumber == 2 ? r.second : r.third;
    // The lambda captures a reference into r, which stays alive for the whole fillEach pass.
    fillEach(r, [&chosen](int n) { return number::countDigitsIn(number::codeText(n), chosen); });
    return true;
}

}  // namespace cf::filters
