#pragma once
// The lines "全部=>>" adds in the pattern dialogs: one "D|" line per item,
// holding what the last draw before the selected issue shows for it, so
// the next draw is asked to differ from it everywhere.

#include <string>
#include <string_view>
#include <vector>

#include "core/number/indicator_context.h"

namespace cf::app {

// 奇偶过滤, 大小过滤, 012路过滤: "D|" item ":" the class value of the item for
// the reference result, classed by the filter `kind` itself. Nothing without
// a reference result.
std::vector<std::string> ClassValueLines(std::string_view kind, const std::vector<std::string_view>& items,
                                         const number::IndicatorContext& ctx);

// 特征过滤: "D|" feature ":" the reference result's feature at the reference
// draw's own issue. A feature the history gives no value there is left out.
std::vector<std::string> FeatureLines(const std::vector<std::string_view>& features,
                                      const number::IndicatorContext& ctx);

}  // namespace cf::app
