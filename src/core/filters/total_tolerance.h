#pragma once
// Judging one code under the total tolerance across filters.

#include <memory>
#include <string_view>
#include <vector>

#include "core/filters/filter.h"

namespace cf::filters {

struct TotalTolerance {
    bool on = false;
    int min = 0;
    int max = 0;
    // The range a run applies: min..max when on, else 0..0.
    int effectiveMin() const { return on ? min : 0; }
    int effectiveMax() const { return on ? max : 0; }
};

using FilterList = std::vector<std::unique_ptr<TFilter>>;

// The sum of the filters' Check values must stay within min..max; a failing
// filter outside the total tolerance removes the code at once. Filters after
// the one that settles the removal are not asked.
bool removedUnderTotal(const FilterList& filters, std::string_view code, int min, int max);

}  // namespace cf::filters
