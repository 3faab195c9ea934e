/*
 * Keeps a short most-recently-used list of issues, each holding history features that are computed
 * only when first asked for. feature() finds or adds the issue's entry through entryFor, which
 * empties the whole cache whenever the context's history span differs from the stored one.
 */
#include "core/number/issue_cache.h"

#include <algorithm>

#include "core/number/indicator_context.h"

namespace cf::number {

namespace {

// The history features in FeatureId order, from RiseFall on.
std::size_t slotOf(FeatureId id) {
    return static_cast<std::size_t>(id) - static_cast<std::size_t>(FeatureId::RiseFall);
}

}  // namespace

const HistoryFeature& IssueCache::feature(FeatureId id, std::string_view issue, const IndicatorContext& ctx) const {
    static const HistoryFeature none;
    // Ids before RiseFall are not history features and get one shared empty feature.
    if (id < FeatureId::RiseFall) return none;
    auto& slot = entryFor(issue, ctx.history).features[slotOf(id)];
    if (!slot) slot = HistoryFeature::computed(id, issue, ctx);
    return *slot;
}

void IssueCache::clear() const {
    entries_.clear();
    history_ = {};
    allDraws_ = {};
}

IssueCache::Entry& IssueCache::entryFor(std::string_view issue, std::span<const Draw> history) const {
    if (history.data() != history_.data() || history.size() != history_.size()) {
        clear();
        history_ = history;
    }
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.issue == issue; });
    if (found == entries_.end()) {
        // Full: the least recently used issue at the front is dropped.
        if (entries_.size() == kIssues) entries_.erase(entries_.begin());
        entries_.push_back({std::string(issue), {}});
        return entries_.back();
    }
    // Moves the hit to the back, keeping newest use last.
    std::rotate(found, found + 1, entries_.end());
    return entries_.back();
}

}  // namespace cf::number
