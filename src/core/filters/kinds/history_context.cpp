/*
 * Two checks the history kinds make while preparing; a false from either makes the kind refuse its
 * line.
 */
#include "core/filters/kinds/history_context.h"

#include "core/number/code.h"
#include "core/number/history_walk.h"

namespace cf::filters {

bool hasReferenceResult(const number::IndicatorContext& ctx) { return number::isValidCode(ctx.referenceResult); }

bool hasDrawBefore(const number::IndicatorContext& ctx) {
    return number::latestDrawnBefore(ctx.history, ctx.selectedIssue) != nullptr;
}

}  // namespace cf::filters
