#pragma once
// What the history features of one issue depend on, kept for the issues asked
// about lately: the four history features each code is then looked up in; and
// the index of the values of all draws before an issue.
// Owned next to the history it describes (TKjInfo) and emptied whenever that
// history is loaded again; a context over another history (another span) empties
// it too, so a cache never answers for a history it was not filled from.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/number/all_draws_index.h"
#include "core/number/draw.h"
#include "core/number/history_feature.h"

namespace cf::number {

struct IndicatorContext;

class IssueCache {
public:
    // The feature `id` at `issue` over ctx.history, as HistoryFeature::at finds it.
    const HistoryFeature& feature(FeatureId id, std::string_view issue, const IndicatorContext& ctx) const;
    // Kept over the history's life; it checks itself against the history it is given.
    AllDrawsIndex& allDraws() const { return allDraws_; }
    void clear() const;

private:
    static constexpr std::size_t kIssues = 4;  // the selected issue and a few it is compared with
    static constexpr std::size_t kFeatures = 4;

    struct Entry {
        std::string issue;
        std::array<std::optional<HistoryFeature>, kFeatures> features;
    };

    Entry& entryFor(std::string_view issue, std::span<const Draw> history) const;

    mutable std::span<const Draw> history_;
    mutable std::vector<Entry> entries_;  // newest use last
    mutable AllDrawsIndex allDraws_;
};

}  // namespace cf::number
