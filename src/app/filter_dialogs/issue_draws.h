#pragma once
// The draws the dialogs read around the selected issue.

#include <string>
#include <string_view>
#include <vector>

#include "core/number/indicator_context.h"

namespace cf::app {

// The newest drawn record before the selected issue; nullptr when none.
const number::Draw* referenceDraw(const number::IndicatorContext& ctx);
// The result of the last draw before the reference draw; "" when none.
std::string resultBeforeReference(const number::IndicatorContext& ctx);
// The draws a past issue can be chosen from: up to and including the
// selected issue, newest first.
std::vector<number::Draw> drawsUpToSelected(const number::IndicatorContext& ctx);
// `ctx` as it stood at `issue`: that issue selected, the newest result
// before it the reference.
number::IndicatorContext contextAtIssue(const number::IndicatorContext& ctx, std::string_view issue);

}  // namespace cf::app
