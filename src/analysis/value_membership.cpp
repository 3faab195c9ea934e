/*
 * Caches, for each three-digit code, the indices of the item's values that the code has, computing
 * them on first sight with one ValueTest per value. A text of any other shape is tested again on
 * every call into one shared buffer, which the next such call overwrites.
 */
#include "analysis/value_membership.h"

#include "core/number/value_list.h"

namespace cf::analysis {

namespace {

constexpr int kCodeNumbers = 1000;

// 0 .. 999 for a text of exactly three digits, else -1.
int codeNumber(std::string_view code) {
    // Example: "047" gives 47, while "47" and "04a" both give -1.
    if (code.size() != 3) return -1;
    int number = 0;
    for (char c : code) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

ValueMembership::ValueMembership(std::string_view item)
    : values_(number::IndicatorValueList(item)), byCode_(kCodeNumbers), known_(kCodeNumbers, false) {
    tests_.reserve(values_.size());
    for (const auto& value : values_) tests_.emplace_back(item, value);
}

void ValueMembership::testAll(std::string_view code, std::vector<int>& into) const {
    into.clear();
    for (std::size_t v = 0; v < tests_.size(); ++v)
        if (tests_[v](code)) into.push_back(static_cast<int>(v));
}

std::span<const int> ValueMembership::of(std::string_view code) {
    const int number = codeNumber(code);
    if (number < 0) {
        testAll(code, other_);
        return other_;
    }
    const auto index = static_cast<std::size_t>(number);
    // known_ is needed to tell an unseen code from one that has no value, since both have an empty
    // list.
    if (!known_[index]) {
        testAll(code, byCode_[index]);
        known_[index] = true;
    }
    return byCode_[index];
}

}  // namespace cf::analysis
