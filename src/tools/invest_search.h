#pragma once
// Finding the multiple of one issue: the first multiple from `from` on, at
// most kMaxRaises above it, whose amounts meet the target.

#include "tools/invest_plan.h"

namespace cf::tools {

// Solves the target as a linear condition on the multiple: constant time.
std::optional<std::int64_t> firstMultipleDirect(const PlanInputs& inputs, int issue, std::int64_t previousTotal,
                                                std::int64_t from);

// Tests one multiple after the other: the plain method, kept as the
// reference the direct search is proven and measured against.
std::optional<std::int64_t> firstMultipleByStepping(const PlanInputs& inputs, int issue, std::int64_t previousTotal,
                                                    std::int64_t from);

}  // namespace cf::tools
