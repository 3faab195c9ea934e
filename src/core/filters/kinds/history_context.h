#pragma once
// What the history kinds need of the run's context. Without it every code
// would be judged against nothing (a "K|" line would remove them all), so
// those kinds refuse their settings instead and the run asks whether to go on.

#include "core/number/indicator_context.h"

namespace cf::filters {

// The reference result is a code.
bool hasReferenceResult(const number::IndicatorContext& ctx);
// Some record before the selected issue has a result.
bool hasDrawBefore(const number::IndicatorContext& ctx);

}  // namespace cf::filters
