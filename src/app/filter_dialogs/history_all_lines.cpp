#include "app/filter_dialogs/history_all_lines.h"

#include "app/filter_dialogs/issue_draws.h"
#include "app/filter_dialogs/remove_line.h"
#include "core/number/code.h"
#include "core/number/history_walk.h"
#include "core/number/matching.h"
#include "core/number/miss_total.h"
#include "core/number/reference_relation.h"

namespace cf::app {

namespace {

std::string joined(std::string_view left, std::string_view right) {
    return std::string(left) + "|" + std::string(right);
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
    const std::string before = resultBeforeReference(ctx);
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
