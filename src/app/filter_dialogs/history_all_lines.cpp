#include "app/filter_dialogs/history_all_lines.h"

#include "core/number/code.h"
#include "core/number/history_walk.h"
#include "core/number/matching.h"
#include "core/number/miss_total.h"
#include "core/number/reference_relation.h"

namespace cf::app {

namespace {

std::string removeLine(std::string_view key, std::string_view value) {
    return "D|" + std::string(key) + ":" + std::string(value);
}

std::string joined(std::string_view left, std::string_view right) {
    return std::string(left) + "|" + std::string(right);
}

// The newest drawn record before the selected issue, whose result is the
// reference result.
const number::Draw* referenceDraw(const number::IndicatorContext& ctx) {
    return number::latestDrawnBefore(ctx.history, ctx.selectedIssue);
}

// The result of the newest drawn record before the reference draw.
std::string drawBeforeReference(const number::IndicatorContext& ctx) {
    const number::Draw* reference = referenceDraw(ctx);
    const number::Draw* before = reference ? number::latestDrawnBefore(ctx.history, reference->issue) : nullptr;
    return before ? before->result : std::string();
}

}  // namespace

std::vector<std::string> missSumAllLines(const number::IndicatorContext& ctx) {
    // Counted before the reference draw, as the miss total stood when it was
    // drawn: the issue one below the selected one would count the reference
    // draw itself after a day's last issue or an undrawn record.
    const number::Draw* reference = referenceDraw(ctx);
    if (!reference || !number::isValidCode(ctx.referenceResult)) return {};
    std::vector<std::string> lines;
    for (std::string_view kind : kMissSumKinds)
        for (std::string_view mask : kPositionMasks)
            lines.push_back(
                removeLine(joined(mask, kind),
                           std::to_string(number::MissTotal(kind, reference->issue, ctx.referenceResult, mask, ctx))));
    return lines;
}

std::vector<std::string> nearAllLines(const number::IndicatorContext& ctx) {
    const std::string before = drawBeforeReference(ctx);
    if (!number::isValidCode(ctx.referenceResult) || !number::isValidCode(before)) return {};
    std::vector<std::string> lines;
    for (std::string_view kind : kNearKinds)
        for (std::string_view position : kPositionNames) {
            const std::string item = joined(kind, position);
            lines.push_back(
                removeLine(item, std::to_string(number::AdjacentIssueValue(ctx.referenceResult, before, item))));
        }
    return lines;
}

std::vector<std::string> changeAllLines(const number::IndicatorContext& ctx) {
    const std::string& reference = ctx.referenceResult;
    if (!number::isValidCode(reference)) return {};
    std::vector<std::string> lines;
    for (std::string_view mode : kChangeModes)
        for (std::string_view type : kChangeTypes)
            lines.push_back(removeLine(joined(mode, type), type == "2D" ? number::twoDigitForm(reference, mode)
                                                                        : number::oneDigitForm(reference, mode)));
    return lines;
}

}  // namespace cf::app
