/*
 * Judges a code by its filters' summed Check values: passing max, or a failure outside the total
 * tolerance, ends the walk at once, and min is tested only after every filter.
 */
#include "core/filters/total_tolerance.h"

namespace cf::filters {

bool removedUnderTotal(const FilterList& filters, std::string_view code, int min, int max) {
    long long sum = 0;
    for (const auto& filter : filters) {
        int b = filter->Check(code);
        sum += b;
        if (sum > max || (b > 0 && !filter->InTotalTolerance)) return true;
    }
    return sum < min;
}

}  // namespace cf::filters
