#pragma once
// The grid of the draw maintenance window: every column of the current game's
// LotteryIssue rows in the database's order (start time, then issue, both
// descending; rows without a start time last). Only the order is held; a
// row's cells are read when first shown. A change to one draw adds, drops or
// moves its row alone, so a window over 100,000 draws never reads them all; a
// listener hears each change before and after it.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/dm_3d.h"

namespace cf::app {

// How the grid shows a column of LotteryIssue: its caption, and a text as wide
// as the column's usual values, so that the widths hold whatever rows come
// and go. A column without an entry shows its name.
struct DrawColumnLook {
    std::string_view caption;
    std::string_view sample;
};
DrawColumnLook drawColumnLook(std::string_view column);

struct DrawRowChange {
    enum class Kind { Reset, Insert, Remove, Move, Update };
    Kind kind = Kind::Reset;
    int row = -1;  // Insert: the new row; Remove, Move, Update: the row before the change
    int to = -1;   // Move: the row after the change
};

class DrawRowListener {
public:
    virtual ~DrawRowListener() = default;
    virtual void beforeChange(const DrawRowChange& change) = 0;
    virtual void afterChange(const DrawRowChange& change) = 0;
};

class DrawTable {
public:
    using Row = std::vector<std::string>;

    // Reads the order of the game's rows at once.
    DrawTable(const data::Tdm3D& db, int lotteryId);
    DrawTable(const DrawTable&) = delete;
    DrawTable& operator=(const DrawTable&) = delete;

    int rowCount() const { return static_cast<int>(keys_.size()); }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    const std::string& columnName(int column) const { return columns_.at(static_cast<std::size_t>(column)); }
    const std::string& cell(int row, int column) const;
    // The named column's text of a row; "" without that column.
    std::string text(int row, std::string_view column) const;

    // Every row read again.
    void reload();
    // The stored row of the issue into its place: added, moved or changed. Its
    // position; nothing (and no row) when the database has none.
    std::optional<int> update(std::string_view issue);
    void remove(int row);

    void setListener(DrawRowListener* listener) { listener_ = listener; }

private:
    const Row& row(int row) const;
    std::optional<int> rowOf(std::string_view issue) const;
    // Where a row with this key belongs among the others.
    int positionOf(const data::IssueKey& key) const;
    void change(const DrawRowChange& change, auto&& apply);

    const data::Tdm3D& db_;
    int lotteryId_;
    std::vector<std::string> columns_;
    std::vector<data::IssueKey> keys_;
    // The rows read so far, by issue; dropped when it grows past a few screens.
    mutable std::unordered_map<std::string, Row> shown_;
    DrawRowListener* listener_ = nullptr;
};

}  // namespace cf::app
