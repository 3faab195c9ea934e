#pragma once
// "全部=>>" of 差值组合 and 合值组合: one remove line per position mask with
// the value the reference result takes there, so every code repeating the
// last draw's combination goes.

#include <string>
#include <string_view>
#include <vector>

namespace cf::app {

// For the masks YYY, YYn, YnY, nYY, each "LR/" then "RL/":
// "D|" direction mask ":Sub=" difference. Nothing without a reference result.
std::vector<std::string> subAllLines(std::string_view referenceResult);

// For the same masks: "D|" mask ":Sum=" sum. Nothing without a reference result.
std::vector<std::string> sumEndAllLines(std::string_view referenceResult);

}  // namespace cf::app
