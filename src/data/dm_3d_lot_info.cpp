// The drawn rows the statistics pages load.

#include "data/dm_3d.h"

namespace cf::data {

// Reads a game's drawn rows (those whose Result is not empty) as issue, try, result and start time
// ("" when NULL), ordered by start time and then issue; nothing when the query fails.
std::optional<std::vector<DrawnIssue>> Tdm3D::DrawnIssues(int id) const {
    std::vector<DrawnIssue> rows;
    const bool read = ForEachRow(
        "SELECT Issue, Try, Result, IFNULL(StartTime, '') FROM LotteryIssue "
        "WHERE LotteryID = ?1 AND Result <> '' ORDER BY StartTime, Issue",
        {id}, [&](const RowReader& row) { rows.push_back({row.text(0), row.text(1), row.text(2), row.text(3)}); });
    if (!read) return std::nullopt;
    return rows;
}

}  // namespace cf::data
