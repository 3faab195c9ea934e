// The lines of history validation: past draws as "issue-result".

#include "analysis/validation_report.h"
#include "core/number/history_walk.h"

namespace cf::analysis {

std::vector<std::string> historyLines(std::span<const number::Draw> history, std::string_view selectedIssue,
                                      int count) {
    std::vector<std::string> lines;
    if (count <= 0) return lines;
    auto take = [&](const number::Draw& draw) {
        // Issues not drawn yet are passed over and do not count.
        if (!draw.result.empty()) lines.push_back(draw.issue + "-" + draw.result);
        return static_cast<int>(lines.size()) < count;
    };
    if (!selectedIssue.empty()) {
        number::forEachBefore(history, selectedIssue, take);
        return lines;
    }
    for (auto draw = history.rbegin(); draw != history.rend() && take(*draw); ++draw) {
    }
    return lines;
}

}  // namespace cf::analysis
