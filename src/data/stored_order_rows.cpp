/*
 * Estimates how many LotteryIssue rows to reserve room for: an empty table gives 0, and a largest
 * rowid above 1048576 gives 1048576.
 */
#include "data/stored_order_rows.h"

namespace cf::data {

namespace {

constexpr int kRowsReservedAtMost = 1 << 20;

}  // namespace

std::size_t issueRowBound(const Tdm3D& db) {
    const int bound = db.ScalarInt("SELECT MIN(IFNULL(MAX(rowid), 0), ?1) FROM LotteryIssue", {kRowsReservedAtMost});
    return static_cast<std::size_t>(std::max(bound, 0));
}

}  // namespace cf::data
