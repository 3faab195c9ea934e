#pragma once
// The filter kinds by display name. The name is a filter's key everywhere:
// in the factory, in settings files and on the main window's rows.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/filters/filter.h"

namespace cf::filters {

struct FilterKind {
    std::string_view name;
    // Nothing while the kind is not available: its name then gets the
    // placeholder filter.
    std::function<std::unique_ptr<TFilter>()> create;
};

// In the order names are tried.
const std::vector<FilterKind>& filterKinds();

// The filter for a name; the placeholder (a bare TFilter keeping the name,
// so that saving writes its settings back) for a name without a kind.
std::unique_ptr<TFilter> createFilterByName(std::string_view name);

}  // namespace cf::filters
