#pragma once
// TCombination: every k-element subset of n labels, in lexicographic order.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cf::number {

// Walks the k-subsets of {0, .., n-1} as ascending index lists:
//   for (TCombination c(5, 3); c.valid(); c.next()) use(c.current());
class TCombination {
public:
    TCombination(int n, int k);

    // False once the last subset has been passed (at once when k < 0 or k > n).
    bool valid() const { return valid_; }
    const std::vector<int>& current() const { return indices_; }
    void next();

private:
    int n_;
    std::vector<int> indices_;
    bool valid_;
};

// Every k-subset of `labels`, each written as its labels joined by `separator`.
std::vector<std::string> combinationTexts(std::span<const std::string> labels, int k, std::string_view separator = {});

}  // namespace cf::number
