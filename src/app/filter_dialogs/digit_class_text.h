#pragma once
// The digit classes behind a feature or group name, one class a line, e.g.
// "奇数：13579\r\n偶数：02468" for 奇偶特征. The history classes (冷温热, 邻孤传,
// 复隔中) hold the digits of the selected issue.

#include <string>
#include <string_view>

#include "core/number/indicator_context.h"

namespace cf::app {

// Empty for a name without digit classes (升平降, 上下平 ...).
std::string DigitClassText(std::string_view name, const number::IndicatorContext& ctx);

}  // namespace cf::app
