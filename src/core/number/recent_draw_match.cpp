/*
 * Resolves a match-kind name and collects the non-empty results or trial numbers of a window of
 * records before an issue. It then tests a code against each value with the kind's rule.
 * MatchesRecentDraw does all three steps on every call. Each rule reads the drawn value's shape,
 * such as 组三 or its first and last pairs, and then compares it with the code.
 */
#include "core/number/recent_draw_match.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/number/code.h"
#include "core/number/history_walk.h"
#include "core/number/matching.h"
#include "core/number/name_table.h"

namespace cf::number {

namespace {

// The same digits in any order. Three-digit texts, the case of every code, are
// sorted in place: the match tables call this a million times.
bool boxEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Equal lengths are checked first, so "12" never box-matches "123". Other lengths fall back to
    // comparing SortDigits results.
    if (a.size() != 3) return SortDigits(a) == SortDigits(b);
    std::array<char, 3> x{a[0], a[1], a[2]}, y{b[0], b[1], b[2]};
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

// Whether the value's first two or last two digits pass `test`.
template <class Test>
bool eitherPair(std::string_view value, Test test) {
    // A value shorter than three characters never matches. For example, "385" tests "38" and then
    // "85".
    return value.size() >= 3 && (test(value.substr(0, 2)) || test(value.substr(1, 2)));
}

bool sameDifferences(std::string_view a, std::string_view b) {
    // A negative codeNumber marks a text it rejects, and such a text matches no difference pair.
    const int x = codeNumber(a), y = codeNumber(b);
    if (x < 0 || y < 0) return false;
    const Digits p = Digits::of(x), q = Digits::of(y);
    // The differences are signed. "385" gives 3-8=-5 and 8-5=3, so "496" matches (-5, 3) but "583"
    // does not (-3, 3).
    return p.h - p.t == q.h - q.t && p.t - p.u == q.t - q.u;
}

bool samePair(std::string_view a, std::string_view b, std::size_t first) {
    // `first` is 0 for the hundreds-tens pair and 1 for the tens-ones pair. The same two positions
    // are compared in both texts.
    return a.size() >= 3 && b.size() >= 3 && a.substr(first, 2) == b.substr(first, 2);
}

}  // namespace

std::optional<RecentMatchKind> findRecentMatchKind(std::string_view name) {
    constexpr std::pair<std::string_view, RecentMatchKind> kinds[] = {
        {"所有开奖", RecentMatchKind::Same},           {"组三特征", RecentMatchKind::Group3},
        {"组六特征", RecentMatchKind::Group6},         {"组选两码", RecentMatchKind::BoxPair},
        {"定位两码", RecentMatchKind::FixedPair},      {"任位两码", RecentMatchKind::AnyPair},
        {"差值两码", RecentMatchKind::DifferencePair},
    };
    return findByName(kinds, name);
}

std::vector<std::string> recentDrawValues(std::string_view issue, bool useTry, int window,
                                          const IndicatorContext& ctx) {
    std::vector<std::string> values;
    int counted = 0;
    forEachBefore(ctx.history, issue, [&](const Draw& draw) {
        // Every record before the issue takes a slot, drawn or not, so an undrawn record uses up
        // the window without adding a value. A window of 0 or less returns false on the first
        // record and yields nothing.
        if (counted++ >= window) return false;
        const std::string& value = useTry ? draw.tryNumber : draw.result;
        if (!value.empty()) values.push_back(value);
        return true;
    });
    return values;
}

bool matchesDrawValue(RecentMatchKind kind, std::string_view code, std::string_view value) {
    switch (kind) {
    case RecentMatchKind::Same: return value == code;
    // The 组三 or 组六 test reads only the drawn value; box-equality then requires the code to have
    // the same digits in some order.
    case RecentMatchKind::Group3: return IsGroup3(value) && boxEqual(value, code);
    case RecentMatchKind::Group6: return !IsGroup3(value) && !IsLeopard(value) && boxEqual(value, code);
    case RecentMatchKind::BoxPair:
        return eitherPair(value, [code](std::string_view pair) { return matchesBoxPair(code, pair); });
    // FixedPair needs the pair at the same positions in both texts. BoxPair and AnyPair instead
    // take the value's pair and search the code for it.
    case RecentMatchKind::FixedPair: return samePair(value, code, 0) || samePair(value, code, 1);
    case RecentMatchKind::AnyPair:
        return eitherPair(value, [code](std::string_view pair) { return matchesTwoDigitItems(code, pair, "S"); });
    case RecentMatchKind::DifferencePair: return sameDifferences(value, code);
    }
    return false;
}

bool MatchesRecentDraw(std::string_view kind, std::string_view code, std::string_view issue, bool useTry, int window,
                       const IndicatorContext& ctx) {
    const auto k = findRecentMatchKind(kind);
    // An unknown kind name matches nothing, and no history is read for it.
    if (!k) return false;
    const auto values = recentDrawValues(issue, useTry, window, ctx);
    return std::any_of(values.begin(), values.end(),
                       [&](const std::string& value) { return matchesDrawValue(*k, code, value); });
}

}  // namespace cf::number
