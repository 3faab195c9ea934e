/*
 * Keeps the game's sort keys in database order and reads a row's cells only when asked, caching
 * them by issue up to a bound. Every structural change passes through change, which brackets it
 * with the listener's before and after calls so a view can move its rows in step. update rereads
 * one issue and finds its slot by binary search on the sorted keys, reporting an insert, an update
 * or a move; reload reports a single reset.
 */
#include "app/draw_table.h"

#include <algorithm>

namespace cf::app {

namespace {

// At this size the cache is emptied wholesale before the next read, which bounds memory at the
// cost of rereading rows shown earlier.
constexpr std::size_t kRowsKept = 2000;

std::optional<std::size_t> columnIndex(const std::vector<std::string>& columns, std::string_view name) {
    const auto found = std::find(columns.begin(), columns.end(), name);
    if (found == columns.end()) return std::nullopt;
    return static_cast<std::size_t>(found - columns.begin());
}

// A missing start time reads as "", below every time: such rows come last, as
// the database puts NULL last in a descending order. Texts compare bytewise on
// both sides.
bool before(const data::IssueKey& a, const data::IssueKey& b) {
    // A later start time sorts first, then the larger issue text. positionOf relies on keys_ being
    // sorted by exactly this rule.
    if (a.startTime != b.startTime) return a.startTime > b.startTime;
    return a.issue > b.issue;
}

struct NamedLook {
    std::string_view column;
    DrawColumnLook look;
};

constexpr std::string_view kTimeSample = "0000-00-00 00:00:00";

constexpr NamedLook kLooks[] = {
    {"LotteryID", {"彩种编号", "0"}},     {"Issue", {"期号", "000000000"}},
    {"StartTime", {"开奖时间", kTimeSample}}, {"EndTime", {"截止时间", kTimeSample}},
    {"Result", {"开奖结果", "000"}},      {"Try", {"试机号", "000"}},
    {"Sells", {"销售金额", "00000000.00"}}, {"Sale", {"销售量", "00000000"}},
    {"Count1", {"计数一", "0000"}},       {"Count2", {"计数二", "0000"}},
    {"Count3", {"计数三", "0000"}},       {"Memo", {"备注", "00000000000000000000"}},
    {"machine", {"开奖机", "0"}},         {"ball", {"球组", "0"}},
};

}  // namespace

DrawColumnLook drawColumnLook(std::string_view column) {
    for (const auto& named : kLooks)
        if (named.column == column) return named.look;
    // An unlisted column uses its own name as caption and an empty sample.
    return {column, ""};
}

DrawTable::DrawTable(const data::Tdm3D& db, int lotteryId)
    : db_(db), lotteryId_(lotteryId), columns_(db.IssueColumns()), keys_(db.IssueOrder(lotteryId)) {}

const DrawTable::Row& DrawTable::row(int row) const {
    const std::string& issue = keys_.at(static_cast<std::size_t>(row)).issue;
    if (const auto found = shown_.find(issue); found != shown_.end()) return found->second;
    // A reference returned here stays valid only until a later read clears the cache or a change
    // erases its issue.
    if (shown_.size() >= kRowsKept) shown_.clear();
    // A row gone from the database meanwhile shows empty.
    auto stored = db_.IssueRow(lotteryId_, issue);
    // Caching a missing row as one empty string per column keeps the column indexes of cell and
    // text in range.
    return shown_.emplace(issue, stored ? std::move(*stored) : Row(columns_.size())).first->second;
}

const std::string& DrawTable::cell(int row, int column) const {
    return this->row(row).at(static_cast<std::size_t>(column));
}

std::string DrawTable::text(int row, std::string_view column) const {
    const auto index = columnIndex(columns_, column);
    return index ? this->row(row).at(*index) : std::string();
}

std::optional<int> DrawTable::rowOf(std::string_view issue) const {
    const auto found =
        std::find_if(keys_.begin(), keys_.end(), [&](const data::IssueKey& key) { return key.issue == issue; });
    if (found == keys_.end()) return std::nullopt;
    return static_cast<int>(found - keys_.begin());
}

int DrawTable::positionOf(const data::IssueKey& key) const {
    // partition_point yields the first key not sorting before key, so a key equal to one already
    // held lands ahead of it; keys with times t3, t2, t1 and key t2 give 1.
    const auto found =
        std::partition_point(keys_.begin(), keys_.end(), [&](const data::IssueKey& other) { return before(other, key); });
    return static_cast<int>(found - keys_.begin());
}

void DrawTable::change(const DrawRowChange& change, auto&& apply) {
    if (listener_) listener_->beforeChange(change);
    apply();
    if (listener_) listener_->afterChange(change);
}

void DrawTable::reload() {
    change({DrawRowChange::Kind::Reset}, [&] {
        shown_.clear();
        // Reported as one Reset, so the listener rebuilds everything instead of tracking rows.
        keys_ = db_.IssueOrder(lotteryId_);
    });
}

std::optional<int> DrawTable::update(std::string_view issue) {
    using Kind = DrawRowChange::Kind;
    const auto old = rowOf(issue);
    auto stored = db_.IssueRow(lotteryId_, issue);
    // An issue gone from the database takes its row out of the grid, if it had one.
    if (!stored) {
        if (old) remove(*old);
        return std::nullopt;
    }
    const auto startColumn = columnIndex(columns_, "StartTime");
    // Without a StartTime column the key's time is empty, which sorts the row last.
    data::IssueKey key{startColumn ? stored->at(*startColumn) : std::string(), std::string(issue)};
    // The fresh cells replace any cached copy before the listener hears the change, so the view
    // reads the new values.
    shown_.insert_or_assign(key.issue, std::move(*stored));
    // target is found while the old key is still in keys_.
    const int target = positionOf(key);
    if (!old) {
        change({Kind::Insert, target}, [&] { keys_.insert(keys_.begin() + target, std::move(key)); });
        return target;
    }
    // The old row is still counted when it sorts before the new one.
    const int to = target > *old ? target - 1 : target;
    // E.g. old 2 with target 5 gives 4, a Move; old 2 with target 2 or 3 gives 2, so the row stays
    // in place and only its contents change.
    if (to == *old) {
        change({Kind::Update, to}, [&] { keys_[static_cast<std::size_t>(to)] = std::move(key); });
        return to;
    }
    change({Kind::Move, *old, to}, [&] {
        keys_.erase(keys_.begin() + *old);
        keys_.insert(keys_.begin() + to, std::move(key));
    });
    return to;
}

void DrawTable::remove(int row) {
    // Rows out of range, -1 included, are ignored without notifying the listener.
    if (row < 0 || row >= rowCount()) return;
    change({DrawRowChange::Kind::Remove, row}, [&] {
        // The cached cells go with the key, so a later insert of the same issue reads them afresh.
        shown_.erase(keys_[static_cast<std::size_t>(row)].issue);
        keys_.erase(keys_.begin() + row);
    });
}

}  // namespace cf::app
