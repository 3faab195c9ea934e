/*
 * Parses comma-separated integers into an IntList, and answers membership by a linear search.
 */
#include "core/filters/kinds/int_list.h"

#include <algorithm>

#include "core/filters/settings_text.h"
#include "core/number/matching.h"

namespace cf::filters {

std::optional<IntList> IntList::parse(std::string_view text) {
    std::vector<int> values;
    for (std::string_view item : number::splitList(text)) {
        // Blank items are skipped, so "1,,3" gives 1 and 3, and "" gives an empty list that
        // contains nothing.
        if (trimBlanks(item).empty()) continue;
        const auto value = parseInteger(item);
        // One unreadable item, as in "1,x", refuses the whole list.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return IntList(std::move(values));
}

bool IntList::contains(int value) const { return std::find(values_.begin(), values_.end(), value) != values_.end(); }

}  // namespace cf::filters
