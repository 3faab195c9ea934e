#pragma once
// A comma-separated list of whole numbers in a condition body ("0,1,2",
// "-3,3"). Empty items are skipped, so a list with nothing ticked holds
// nothing and matches no value.

#include <optional>
#include <string_view>
#include <vector>

namespace cf::filters {

class IntList {
public:
    IntList() = default;
    explicit IntList(std::vector<int> values) : values_(std::move(values)) {}

    // Nothing when an item is not a decimal integer.
    static std::optional<IntList> parse(std::string_view text);

    bool contains(int value) const;
    bool empty() const { return values_.empty(); }

private:
    std::vector<int> values_;
};

}  // namespace cf::filters
