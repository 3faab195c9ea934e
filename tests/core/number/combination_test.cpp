/*
 * Tests `TCombination`, which steps through the k-element subsets of {0..n-1} using `valid`,
 * `next` and `current`. Every n up to 10 is checked against the binomial count, and each subset
 * must be strictly increasing, in range and never repeated. The order across subsets must be
 * lexicographic. Further tests cover the edge values of k and what happens after the end is
 * reached. The last test checks `combinationTexts`, which joins the labels of each subset with an
 * optional separator.
 */
#include "core/number/combination.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace cf::number {
namespace {

// Collects every subset by driving the walker until `valid` turns false.
std::vector<std::vector<int>> subsets(int n, int k) {
    std::vector<std::vector<int>> all;
    for (TCombination c(n, k); c.valid(); c.next()) all.push_back(c.current());
    return all;
}

long long binomial(int n, int k) {
    long long result = 1;
    // Each step leaves C(n-k+i, i), which is a whole number, so the division is exact. For n = 4
    // and k = 2: i = 1 gives 3, then i = 2 gives 3 × 4 / 2 = 6.
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
}

TEST(TCombination, WalksEveryDistinctSubsetOnceInLexicographicOrder) {
    for (int n = 0; n <= 10; ++n)
        for (int k = 0; k <= n; ++k) {
            const auto all = subsets(n, k);
            // The count must equal C(n, k). This covers n = 0 and k = 0, where it is 1.
            ASSERT_EQ(static_cast<long long>(all.size()), binomial(n, k)) << n << " " << k;
            // Vectors compare lexicographically, so this checks the order of the whole walk.
            EXPECT_TRUE(std::is_sorted(all.begin(), all.end())) << n << " " << k;
            EXPECT_EQ(std::set(all.begin(), all.end()).size(), all.size());
            for (const auto& s : all) {
                // Each subset is strictly increasing: sorted, with no adjacent duplicates.
                EXPECT_TRUE(std::is_sorted(s.begin(), s.end()) && std::adjacent_find(s.begin(), s.end()) == s.end());
                EXPECT_TRUE(s.empty() || (s.front() >= 0 && s.back() < n));
            }
        }
}

TEST(TCombination, SmallCaseInFull) {
    using V = std::vector<int>;
    EXPECT_THAT(subsets(4, 2), ::testing::ElementsAre(V{0, 1}, V{0, 2}, V{0, 3}, V{1, 2}, V{1, 3}, V{2, 3}));
    // k = 0 yields exactly one empty subset. k greater than n, or negative, yields none.
    EXPECT_THAT(subsets(3, 0), ::testing::ElementsAre(V{}));
    EXPECT_TRUE(subsets(3, 4).empty());
    EXPECT_TRUE(subsets(3, -1).empty());
}

// `next` on a finished walker must not wrap around or become valid again.
TEST(TCombination, NextAfterTheEndStaysInvalid) {
    TCombination c(2, 2);
    ASSERT_TRUE(c.valid());
    c.next();
    EXPECT_FALSE(c.valid());
    c.next();
    EXPECT_FALSE(c.valid());
}

// The labels may have different lengths. Without a separator they are concatenated directly, and
// subsets come in the same lexicographic order as the indices.
TEST(CombinationTexts, JoinsTheLabelsOfEachSubset) {
    const std::vector<std::string> labels{"a", "bb", "c"};
    EXPECT_THAT(combinationTexts(labels, 2), ::testing::ElementsAre("abb", "ac", "bbc"));
    EXPECT_THAT(combinationTexts(labels, 2, " "), ::testing::ElementsAre("a bb", "a c", "bb c"));
    EXPECT_THAT(combinationTexts(labels, 3, ","), ::testing::ElementsAre("a,bb,c"));
}

}  // namespace
}  // namespace cf::number
