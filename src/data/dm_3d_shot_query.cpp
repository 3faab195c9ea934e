// The hit query's temporary table of Tdm3D.

#include "data/dm_3d.h"

namespace cf::data {

namespace {

// Query texts are literals, so each order is a query of its own.
Sql orderedQuery(ShotResultOrder order) {
    switch (order) {
        case ShotResultOrder::ChipStr:
            // ChipID breaks ties, so rows with equal keys come back in a fixed order.
            return "SELECT ChipID, ChipStr, WinName, WinGrade, WinBonus FROM tmp_ShotQueryResult "
                   "ORDER BY ChipStr, ChipID";
        case ShotResultOrder::WinName:
            return "SELECT ChipID, ChipStr, WinName, WinGrade, WinBonus FROM tmp_ShotQueryResult "
                   "ORDER BY WinName, ChipID";
        case ShotResultOrder::WinBonus:
            return "SELECT ChipID, ChipStr, WinName, WinGrade, WinBonus FROM tmp_ShotQueryResult "
                   "ORDER BY WinBonus, ChipID";
        // Falls through to the ChipID query, which also serves any value outside the named cases.
        case ShotResultOrder::ChipId:
            break;
    }
    return "SELECT ChipID, ChipStr, WinName, WinGrade, WinBonus FROM tmp_ShotQueryResult ORDER BY ChipID";
}

int intOf(const RowReader& row, int column) { return static_cast<int>(row.integer(column)); }

}  // namespace

// Rows pile up across InsertShotResult calls until this empties the table.
bool Tdm3D::ClearShotResults() { return ExecStatement("DELETE FROM tmp_ShotQueryResult"); }

bool Tdm3D::InsertShotResult(const ShotResultRow& row) {
    return ExecStatement(
        "INSERT INTO tmp_ShotQueryResult (ChipID, ChipStr, WinName, WinGrade, WinBonus) "
        "VALUES (?1, ?2, ?3, ?4, ?5)",
        {row.chipId, row.chipStr, row.winName, row.winGrade, row.winBonus});
}

// Gives nothing when the query fails, and an empty vector when the table is empty.
std::optional<std::vector<ShotResultRow>> Tdm3D::ShotResults(ShotResultOrder order) const {
    std::vector<ShotResultRow> rows;
    const bool read = ForEachRow(orderedQuery(order), {}, [&](const RowReader& row) {
        rows.push_back({intOf(row, 0), row.text(1), row.text(2), intOf(row, 3), intOf(row, 4)});
    });
    if (!read) return std::nullopt;
    return rows;
}

// One group per prize name, with its row count and total bonus, ordered by average grade. A failed
// query gives an empty list, which looks the same as an empty table.
std::vector<ShotResultGroup> Tdm3D::ShotResultSummary() const {
    std::vector<ShotResultGroup> groups;
    ForEachRow(
        "SELECT WinName, COUNT(*), SUM(WinBonus) FROM tmp_ShotQueryResult "
        "GROUP BY WinName ORDER BY AVG(WinGrade), WinName",
        {}, [&](const RowReader& row) { groups.push_back({row.text(0), intOf(row, 1), row.integer(2)}); });
    return groups;
}

}  // namespace cf::data
