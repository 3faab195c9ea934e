/*
 * Builds, once per history, the first record index of every code and other value, and answers
 * valuesBefore by counting the records before an issue with binary search and keeping the values
 * first seen among them. The index rebuilds itself whenever builtFor no longer recognises the
 * history.
 */
#include "core/number/all_draws_index.h"

#include <algorithm>
#include <set>

namespace cf::number {

namespace {

const std::string& valueOf(const Draw& draw, bool useTry) { return useTry ? draw.tryNumber : draw.result; }

bool issuesAscend(std::span<const Draw> history) {
    return std::is_sorted(history.begin(), history.end(),
                          [](const Draw& a, const Draw& b) { return a.issue < b.issue; });
}

}  // namespace

bool AllDrawsIndex::builtFor(std::span<const Draw> history) const {
    // An empty history is recognised by its pointer and size alone.
    return data_ == history.data() && size_ == history.size() &&
           (history.empty() || (firstIssue_ == history.front().issue && lastIssue_ == history.back().issue &&
                                lastResult_ == history.back().result));
}

AllDrawsIndex::FirstRecords AllDrawsIndex::firstRecords(std::span<const Draw> history, bool useTry) {
    FirstRecords first;
    first.ofCode.fill(kNever);
    std::set<std::string_view> others;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const std::string& value = valueOf(history[i], useTry);
        if (value.empty()) continue;
        if (isValidCode(value)) {
            auto& at = first.ofCode[static_cast<std::size_t>(codeNumber(value))];
            // i only grows, so the first record is kept; kNever, the largest size_t, is never
            // below any count.
            at = std::min(at, i);
        } else if (others.insert(value).second) {
            first.ofOtherValue.emplace_back(i, value);
        }
    }
    return first;
}

void AllDrawsIndex::build(std::span<const Draw> history) {
    data_ = history.data();
    size_ = history.size();
    firstIssue_ = history.empty() ? "" : history.front().issue;
    lastIssue_ = history.empty() ? "" : history.back().issue;
    lastResult_ = history.empty() ? "" : history.back().result;
    ascending_ = issuesAscend(history);
    // An unsorted history builds no new first records; valuesBefore then answers nothing.
    if (ascending_) first_ = {firstRecords(history, false), firstRecords(history, true)};
}

std::optional<std::vector<std::string>> AllDrawsIndex::valuesBefore(std::span<const Draw> history,
                                                                    std::string_view issue, bool useTry,
                                                                    int window) {
    if (!builtFor(history)) build(history);
    if (!ascending_) return std::nullopt;
    // The first record whose issue is not below `issue`: for issues 001, 002, 003 and issue 003,
    // before is 2.
    const auto end = std::partition_point(history.begin(), history.end(),
                                          [issue](const Draw& d) { return std::string_view(d.issue) < issue; });
    const auto before = static_cast<std::size_t>(end - history.begin());
    // A window smaller than the number of records before the issue does not cover them all.
    if (window < 0 || static_cast<std::size_t>(window) < before) return std::nullopt;
    const FirstRecords& first = first_[useTry ? 1 : 0];
    std::vector<std::string> values;
    for (int n = 0; n < kCodeCount; ++n)
        if (first.ofCode[static_cast<std::size_t>(n)] < before) values.push_back(codeText(n));
    for (const auto& [index, value] : first.ofOtherValue)
        if (index < before) values.push_back(value);
    return values;
}

}  // namespace cf::number
