/*
 * Implements 历史开奖. readBody turns the "R"/"S", kind and window fields into a record. resolve then
 * builds, once per preparation, the set of codes that relate to any value in the window before the
 * selected issue. match and valueText only look a code number up in that set, so they read what
 * resolve last filled.
 */
#include "core/filters/kinds/his_kj_flt.h"

#include "core/filters/kinds/history_context.h"
#include "core/filters/settings_text.h"
#include "core/number/issue_cache.h"

namespace cf::filters {

namespace {

// Windows up to this many records are walked; longer ones use the index.
constexpr int kShortWindow = 1000;

// "所有" maps to kAllDraws, which is above kShortWindow, so a whole-history window always tries the
// index path in resolve first.
std::optional<int> readWindow(std::string_view text) {
    return text == "所有" ? std::optional(kAllDraws) : parseInteger(text);
}

bool matches(const THisKjtSet& r, int codeNumber) { return r.matched[static_cast<std::size_t>(codeNumber)]; }

}  // namespace

THisKjFlt::THisKjFlt() : DkFilter("历史开奖") {}

// "R" or "S", kind, window.
std::optional<THisKjtSet> THisKjFlt::readBody(const BodyFields& f) const {
    const auto matchKind = number::findRecentMatchKind(f[1]);
    const auto window = readWindow(f[2]);
    if (!matchKind || !window) return std::nullopt;
    return THisKjtSet{.useTry = f[0] == "S", .kind = f[1], .window = *window, .matchKind = *matchKind};
}

// The window's values are read once, for the selected issue.
bool THisKjFlt::resolve(THisKjtSet& r, const FilterContext& context) const {
    const auto& ctx = context.indicators;
    if (!hasDrawBefore(ctx)) return false;
    std::optional<std::vector<std::string>> values;
    // The run's IssueCache index is used when the context has a cache; otherwise this filter's own
    // allDraws_ serves.
    auto& allDraws = ctx.cache ? ctx.cache->allDraws() : allDraws_;
    if (r.window > kShortWindow) values = allDraws.valuesBefore(ctx.history, ctx.selectedIssue, r.useTry, r.window);
    // Windows of kShortWindow or fewer, and long ones the index gives no answer for, are gathered
    // by recentDrawValues instead.
    if (!values) values = number::recentDrawValues(ctx.selectedIssue, r.useTry, r.window, ctx);
    r.matched = codesMatchingAny(r.matchKind, *values);
    return true;
}

LineMatch THisKjFlt::match(const THisKjtSet& r, int codeNumber) const {
    return matches(r, codeNumber) ? LineMatch::Matches : LineMatch::Misses;
}

std::string THisKjFlt::valueText(const THisKjtSet& r, int codeNumber) const {
    return matches(r, codeNumber) ? "符合" : "不符合";
}

}  // namespace cf::filters
