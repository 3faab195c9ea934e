/*
 * Finds draws around the selected issue in the context's history through latestDrawnBefore. It
 * returns the reference draw, the draw before that one, the draws up to the selected issue, and a
 * copy of the context moved to another issue.
 */
#include "app/filter_dialogs/issue_draws.h"

#include "core/number/history_walk.h"

namespace cf::app {

const number::Draw* referenceDraw(const number::IndicatorContext& ctx) {
    return number::latestDrawnBefore(ctx.history, ctx.selectedIssue);
}

std::string resultBeforeReference(const number::IndicatorContext& ctx) {
    const number::Draw* reference = referenceDraw(ctx);
    // The second lookup starts from the reference draw's own issue, so it yields the draw before
    // the reference draw, not merely a draw before the selected issue.
    const number::Draw* before = reference ? number::latestDrawnBefore(ctx.history, reference->issue) : nullptr;
    return before ? before->result : std::string();
}

std::vector<number::Draw> drawsUpToSelected(const number::IndicatorContext& ctx) {
    std::vector<number::Draw> draws;
    for (auto draw = ctx.history.rbegin(); draw != ctx.history.rend(); ++draw)
        if (draw->issue <= ctx.selectedIssue) draws.push_back(*draw);
    return draws;
}

number::IndicatorContext contextAtIssue(const number::IndicatorContext& ctx, std::string_view issue) {
    // The rest of the context is copied unchanged; only the selected issue and the reference
    // result move. With no draw before `issue`, the reference result becomes empty.
    number::IndicatorContext at = ctx;
    at.selectedIssue = std::string(issue);
    const number::Draw* before = number::latestDrawnBefore(ctx.history, issue);
    at.referenceResult = before ? before->result : std::string();
    return at;
}

}  // namespace cf::app
