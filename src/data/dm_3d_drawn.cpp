// The drawn rows the trend charts and the statistics pages load.

#include "data/dm_3d.h"
#include "data/stored_order_rows.h"

namespace cf::data {

std::optional<std::vector<DrawnRecord>> Tdm3D::DrawnRecords(int id) const {
    std::vector<DrawnRecord> rows;
    rows.reserve(issueRowBound(*this));
    // "+" keeps the planner off the indexes: the rows come in stored order.
    const bool read = ForEachRow(
        "SELECT Issue, Result, Try, IFNULL(StartTime, ''), IFNULL(machine, ''), IFNULL(ball, '') FROM LotteryIssue "
        "WHERE +LotteryID = ?1 AND Result <> ''",
        {id}, [&](const RowReader& row) {
            rows.push_back({row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5)});
        });
    if (!read) return std::nullopt;
    putInTimeOrder(rows);
    return rows;
}

}  // namespace cf::data
