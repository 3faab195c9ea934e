/*
 * Walks the drawn records of a range, oldest first, and hands each one to a value function
 * together with the two results walked before it. It also computes the range assistant's per-draw
 * quantity. Before the first admitted draw, p and q are looked up in the history; after that they
 * are shifted along from the walked draws themselves. RunningMissTotal only moves forward, so the
 * walk's ascending indices let it count each record once.
 */
#include "analysis/assistant_walk.h"

#include <algorithm>

#include "core/number/history_walk.h"

namespace cf::analysis {

namespace {

constexpr std::string_view kNoResult = "000";

// The two newest drawn results before `issue`, newest first.
std::array<std::string, 2> resultsBefore(std::span<const number::Draw> history, std::string_view issue) {
    std::array<std::string, 2> found;
    std::size_t count = 0;
    number::forEachBefore(history, issue, [&](const number::Draw& draw) {
        // Returning false stops forEachBefore, so at most two results are stored and
        // found[count++] stays in bounds; records without a result are passed over.
        if (!draw.result.empty()) found[count++] = draw.result;
        return count < found.size();
    });
    return found;
}

}  // namespace

std::vector<AssistantPoint> walkRange(std::span<const number::Draw> history, const AssistantRange& range,
                                      bool seedQ, const DrawValueFn& value) {
    std::vector<AssistantPoint> points;
    std::string p, q;
    bool first = true;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const number::Draw& draw = history[i];
        if (draw.result.empty() || !range.admits(draw.issue)) continue;
        if (first) {
            auto [before, beforeThat] = resultsBefore(history, draw.issue);
            p = before.empty() ? std::string(kNoResult) : before;
            // The condition reads as (beforeThat.empty() && seedQ), so without seedQ an empty q
            // stays empty.
            q = beforeThat.empty() && seedQ ? std::string(kNoResult) : beforeThat;
            first = false;
        }
        // p and q reach the value function as views of strings that change right after the call,
        // so it must not keep them.
        points.push_back({draw.issue, draw.result, value({i, &draw, p, q})});
        // p is moved into q before p is overwritten; the reverse order would lose the older
        // result.
        q = std::move(p);
        p = draw.result;
    }
    return points;
}

int RunningMissTotal::at(std::size_t index, std::string_view code) {
    // Catches up on the records before `index`, counting only drawn ones. seenAt_ takes the count
    // after the increment, so a character in the newest counted record misses 0. Example: after 5
    // drawn records, a digit last seen in the 3rd misses 5 − 3 = 2, and a digit never seen misses
    // 5.
    for (; next_ < index && next_ < history_.size(); ++next_) {
        const std::string& result = history_[next_].result;
        if (result.empty()) continue;
        ++drawn_;
        for (unsigned char c : result) seenAt_[c] = drawn_;
    }
    int total = 0;
    // Only the first three characters count; a shorter code sums fewer terms.
    for (std::size_t i = 0; i < std::min<std::size_t>(code.size(), 3); ++i)
        total += drawn_ - seenAt_[static_cast<unsigned char>(code[i])];
    return total;
}

RangeDrawValue::RangeDrawValue(std::span<const number::Draw> history, std::string_view item)
    : item_(item), id_(number::findIndicator(item)), misses_(history) {}

int RangeDrawValue::operator()(const WalkStep& step) {
    if (item_.empty()) return 0;
    if (id_ == number::IndicatorId::MissTotal) return misses_.at(step.index, step.draw->result);
    // The item names no known indicator.
    if (!id_) return -1;
    // 遗传值 and 合值跨度 read the reference: the draw before this one.
    number::IndicatorContext reference;
    reference.referenceResult = step.p;
    return number::indicatorValue(*id_, step.draw->result, reference);
}

std::string trendLabel(std::string_view issue, std::size_t length) {
    // An issue of two characters or fewer gives an empty label; substr clamps a length that runs
    // past the end.
    return issue.size() > 2 ? std::string(issue.substr(2, length)) : std::string();
}

}  // namespace cf::analysis
