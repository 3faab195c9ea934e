// The drawn rows the trend charts and the statistics pages load.

#include "data/dm_3d.h"

namespace cf::data {

std::optional<std::vector<DrawnRecord>> Tdm3D::DrawnRecords(int id) const {
    std::vector<DrawnRecord> rows;
    const bool read = ForEachRow(
        "SELECT Issue, Result, Try, IFNULL(StartTime, ''), IFNULL(machine, ''), IFNULL(ball, '') FROM LotteryIssue "
        "WHERE LotteryID = ?1 AND Result <> '' ORDER BY StartTime, Issue",
        {id}, [&](const RowReader& row) {
            rows.push_back({row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5)});
        });
    if (!read) return std::nullopt;
    return rows;
}

}  // namespace cf::data
