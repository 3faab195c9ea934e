/*
 * Builds the "全部=>>" remove lines for the 遗漏总值, 邻期组合 and 3D变换 history dialogs. Each function
 * computes the reference result's value for every combination of its two item lists and encodes
 * one "D|" line per combination through removeLine. When the reference result, or for 邻期组合 the
 * result before it, fails isValidCode, the function returns no lines at all rather than a partial
 * list.
 */
#include "app/filter_dialogs/history_all_lines.h"

#include "app/filter_dialogs/issue_draws.h"
#include "app/filter_dialogs/remove_line.h"
#include "core/number/code.h"
#include "core/number/history_walk.h"
#include "core/number/matching.h"
#include "core/number/miss_total.h"
#include "core/number/reference_relation.h"

namespace cf::app {

std::vector<std::string> missSumAllLines(const number::IndicatorContext& ctx) {
    // Counted before the reference draw, as the miss total stood when it was
    // drawn: the issue one below the selected one would count the reference
    // draw itself after a day's last issue or an undrawn record.
    const number::Draw* reference = referenceDraw(ctx);
    // Both a reference draw in the history and a valid reference result are needed, because the
    // draw supplies the issue the miss total is counted at.
    if (!reference || !number::isValidCode(ctx.referenceResult)) return {};
    std::vector<std::string> lines;
    // Kinds form the outer loop and masks the inner one, so 2 × 7 gives 14 lines: 同位遗漏总值 from YYY
    // to nnY, then 数字遗漏总值 in the same order. Each line's fields are mask, kind, then the total.
    for (std::string_view kind : kMissSumKinds)
        for (std::string_view mask : kPositionMasks)
            lines.push_back(removeLine(
                "遗漏总值", {std::string(mask), std::string(kind),
                             std::to_string(number::MissTotal(kind, reference->issue, ctx.referenceResult, mask, ctx))}));
    return lines;
}

std::vector<std::string> nearAllLines(const number::IndicatorContext& ctx) {
    const std::string before = resultBeforeReference(ctx);
    // When there is no draw before the reference one, before is empty and the function returns
    // nothing whenever either text fails isValidCode.
    if (!number::isValidCode(ctx.referenceResult) || !number::isValidCode(before)) return {};
    std::vector<std::string> lines;
    for (std::string_view kind : kNearKinds)
        for (std::string_view position : kPositionNames) {
            // AdjacentIssueValue gets kind and position joined by "|", for example "邻期位和|十位",
            // while the line itself carries them as two separate fields.
            const std::string item = std::string(kind) + "|" + std::string(position);
            lines.push_back(removeLine("邻期组合", {std::string(kind), std::string(position),
                                                    std::to_string(number::AdjacentIssueValue(ctx.referenceResult, before, item))}));
        }
    return lines;
}

std::vector<std::string> changeAllLines(const number::IndicatorContext& ctx) {
    const std::string& reference = ctx.referenceResult;
    if (!number::isValidCode(reference)) return {};
    std::vector<std::string> lines;
    // Two modes times two types give four lines. The "2D" type takes twoDigitForm of the reference
    // result under the mode, and "1D" takes oneDigitForm.
    for (std::string_view mode : kChangeModes)
        for (std::string_view type : kChangeTypes)
            lines.push_back(removeLine("3D变换", {std::string(mode), std::string(type),
                                                  type == "2D" ? number::twoDigitForm(reference, mode)
                                                               : number::oneDigitForm(reference, mode)}));
    return lines;
}

}  // namespace cf::app
