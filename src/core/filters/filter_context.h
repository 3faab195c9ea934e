#pragma once
// What filters read besides their settings: the IndicatorContext (selected
// issue, reference result, draw history) and the program folder.

#include <filesystem>

#include "core/number/indicator_context.h"

namespace cf::filters {

struct FilterContext {
    const number::IndicatorContext& indicators = number::emptyContext();
    std::filesystem::path programFolder;
};

// No issue, no history, no program folder.
inline const FilterContext& noFilterContext() {
    static const FilterContext none;
    return none;
}

}  // namespace cf::filters
