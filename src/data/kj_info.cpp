/*
 * Fills TKjInfo from the database, first trimming older draws when KeepData is positive, and gives
 * index access to the result.
 */
#include "data/kj_info.h"

namespace cf::data {

base::Status TKjInfo::Load() {
    const int id = db_.LotteryId();
    if (KeepData > 0 && !db_.KeepNewestDraws(id, KeepData))
        return base::Status::failure("开奖数据整理失败：" + db_.LastError());
    auto draws = db_.GameDraws(id, issueLimit_);
    if (!draws) return base::Status::failure("开奖数据读取失败：" + db_.LastError());
    draws_ = std::move(*draws);
    // The cache is built over the draw array, so it is emptied only after a reload that succeeded.
    cache_.clear();
    return base::Status::success();
}

bool TKjInfo::Get(int index, number::Draw& draw) const {
    if (index < 0 || index >= Count()) return false;
    draw = draws_[static_cast<std::size_t>(index)];
    return true;
}

}  // namespace cf::data
