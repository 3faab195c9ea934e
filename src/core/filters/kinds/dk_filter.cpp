/*
 * Splits a condition line into its 'D' (remove) or 'K' (keep) flag and the body after "|".
 */
#include "core/filters/kinds/dk_filter.h"

namespace cf::filters {

std::optional<DkLine> readDkLine(std::string_view line) {
    if (line.size() < 2 || line[1] != '|' || (line[0] != 'D' && line[0] != 'K')) return std::nullopt;
    return DkLine{line[0] == 'D', line.substr(2)};
}

}  // namespace cf::filters
