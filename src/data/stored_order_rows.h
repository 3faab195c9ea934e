#pragma once
// Whole-table reads of a game's rows: the table is read in stored order (a
// sequential read, much cheaper than visiting it through the time index) into
// an array given room for every row at once, then put in the order of
// ORDER BY StartTime, Issue. Rows are stored in time order as a rule, so that
// last step is mostly a check.

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <vector>

#include "data/dm_3d.h"

namespace cf::data {

// An upper bound of the rows of LotteryIssue (its largest rowid), at most a
// million: room to reserve, whose untouched part costs nothing.
std::size_t issueRowBound(const Tdm3D& db);

// Rows with `startTime` and `issue` texts, a missing start time read as "", in the
// order of ORDER BY StartTime, Issue: texts compare bytewise, NULL first;
// (start time, issue) is unique within a game.
template <class Row>
void putInTimeOrder(std::vector<Row>& rows) {
    const auto before = [](const Row& a, const Row& b) {
        return std::tie(a.startTime, a.issue) < std::tie(b.startTime, b.issue);
    };
    if (!std::is_sorted(rows.begin(), rows.end(), before)) std::sort(rows.begin(), rows.end(), before);
}

}  // namespace cf::data
