/*
 * Steps through the k-subsets of n indices in lexicographic order and joins subsets of labels into
 * texts. The constructor starts at {0, .., k-1}, and next advances the indices in place; after the
 * last subset, valid turns false.
 */
#include "core/number/combination.h"

#include <numeric>

namespace cf::number {

TCombination::TCombination(int n, int k) : n_(n), valid_(k >= 0 && k <= n) {
    if (valid_) {
        indices_.resize(static_cast<std::size_t>(k));
        std::iota(indices_.begin(), indices_.end(), 0);
    }
}

void TCombination::next() {
    if (!valid_) return;
    const int k = static_cast<int>(indices_.size());
    // The rightmost index that can still grow; everything after it restarts just above it.
    int i = k - 1;
    while (i >= 0 && indices_[i] == n_ - k + i) --i;
    if (i < 0) {
        valid_ = false;
        return;
    }
    ++indices_[i];
    // From {0, 3, 4} with n = 5, index 0 grows to 1 and the tail restarts just above it, giving
    // {1, 2, 3}.
    for (int j = i + 1; j < k; ++j) indices_[j] = indices_[j - 1] + 1;
}

std::vector<std::string> combinationTexts(std::span<const std::string> labels, int k, std::string_view separator) {
    std::vector<std::string> texts;
    // For k = 0 the loop runs once and yields a single empty text; for k above the label count it
    // yields nothing.
    for (TCombination c(static_cast<int>(labels.size()), k); c.valid(); c.next()) {
        std::string text;
        for (std::size_t i = 0; i < c.current().size(); ++i) {
            if (i > 0) text += separator;
            text += labels[static_cast<std::size_t>(c.current()[i])];
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace cf::number
