#include "app/filter_dialogs/pattern_all_lines.h"

#include <memory>

#include "app/filter_dialogs/issue_draws.h"
#include "app/filter_dialogs/remove_line.h"
#include "core/filters/filter_kinds.h"
#include "core/filters/kinds/odd_even_flt.h"
#include "core/number/feature.h"
#include "core/number/history_walk.h"
#include "core/number/indicator.h"

namespace cf::app {

std::vector<std::string> ClassValueLines(std::string_view kind, const std::vector<std::string_view>& items,
                                         const number::IndicatorContext& ctx) {
    const std::unique_ptr<filters::TFilter> filter = filters::createFilterByName(kind);
    const auto* classes = dynamic_cast<const filters::TOddEvenFlt*>(filter.get());
    if (!classes || ctx.referenceResult.empty()) return {};
    std::vector<std::string> lines;
    for (std::string_view item : items) {
        const int value = classes->classValue(number::IndicatorValue(item, ctx.referenceResult, ctx));
        lines.push_back(removeLine(kind, {std::string(item), std::to_string(value)}));
    }
    return lines;
}

// The history features of the reference result are those at its own draw.
// The selected issue minus one is that draw only within a day; the first
// issue of a day would name no draw at all.
std::vector<std::string> FeatureLines(const std::vector<std::string_view>& features,
                                      const number::IndicatorContext& ctx) {
    const number::Draw* reference = referenceDraw(ctx);
    const std::string issue = reference ? reference->issue : std::string();
    std::vector<std::string> lines;
    for (std::string_view feature : features) {
        const std::string value = number::CodeFeature(issue, feature, ctx.referenceResult, ctx);
        if (!value.empty()) lines.push_back(removeLine("特征过滤", {std::string(feature), value}));
    }
    return lines;
}

}  // namespace cf::app
