#pragma once
// Which values of an item a code has, worked out once per distinct code: the
// statistics walk many draws but meet at most 1000 different codes.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/number/value_test.h"

namespace cf::analysis {

class ValueMembership {
public:
    // The item's IndicatorValueList with one ValueTest per value.
    explicit ValueMembership(std::string_view item);

    const std::vector<std::string>& values() const { return values_; }

    // Indices (into values()) of the values the code has, ascending. Valid
    // until the next call.
    std::span<const int> of(std::string_view code);

private:
    void testAll(std::string_view code, std::vector<int>& into) const;

    std::vector<std::string> values_;
    std::vector<number::ValueTest> tests_;
    std::vector<std::vector<int>> byCode_;  // by code number, for three-digit codes
    std::vector<bool> known_;
    std::vector<int> other_;                // the answer for any other text
};

}  // namespace cf::analysis
