/*
 * Checks that DrawTable keeps the database's rows and order after each DrawMaintenance edit, and
 * reports exactly one DrawRowChange per edit to its DrawRowListener. MirrorView rebuilds its issue
 * list only from those changes. expectAsStored compares every cell with a DrawTable freshly read
 * from the database, so both the change stream and the contents are verified.
 */
#include "app/draw_table.h"

#include <gtest/gtest.h>

#include "app/draw_maintenance.h"
#include "data/draw_test_db.h"
#include "support/fake_dialogs.h"

namespace cf::app {
namespace {

using Kind = DrawRowChange::Kind;

// Lists the Issue column from the top row down.
std::vector<std::string> issues(const DrawTable& table) {
    std::vector<std::string> list;
    for (int r = 0; r < table.rowCount(); ++r) list.push_back(table.text(r, "Issue"));
    return list;
}

// A view that knows the rows only from the changes it hears, as a Qt view does.
class MirrorView : public DrawRowListener {
public:
    explicit MirrorView(const DrawTable& table) : rows(issues(table)), table_(table) {}
    std::vector<std::string> rows;
    std::vector<DrawRowChange> heard;

    // A Move is applied as an erase at row before the change and an insert at to after it. So to
    // counts positions in the list with the row already taken out.
    void beforeChange(const DrawRowChange& change) override {
        if (change.kind == Kind::Remove || change.kind == Kind::Move) rows.erase(rows.begin() + change.row);
    }
    // Insert, Move and Update read the issue from the table at the new index, which already holds
    // the change when afterChange runs.
    void afterChange(const DrawRowChange& change) override {
        heard.push_back(change);
        const auto issueAt = [&](int row) { return table_.text(row, "Issue"); };
        switch (change.kind) {
            case Kind::Reset: rows = issues(table_); break;
            case Kind::Insert: rows.insert(rows.begin() + change.row, issueAt(change.row)); break;
            case Kind::Move: rows.insert(rows.begin() + change.to, issueAt(change.to)); break;
            case Kind::Update: rows[static_cast<std::size_t>(change.row)] = issueAt(change.row); break;
            case Kind::Remove: break;
        }
    }

private:
    const DrawTable& table_;
};

class DrawTableTest : public test::DrawDbTest {
protected:
    data::TKjInfo history_{db_};
    test::FakeDialogs dialogs_;

    static DrawEntry entry(const std::string& issue, const std::string& date, int hour, int minute,
                           const std::string& result = "123") {
        const auto d = *base::parseDate(date);
        // The time part carries the 1899-12-30 date, so only hour and minute count next to the
        // date d.
        return {issue, d, {1899, 12, 30, hour, minute, 0}, result, "0"};
    }
    // The rows the window shows agree with the database read afresh.
    void expectAsStored(const DrawMaintenance& maintenance) {
        const DrawTable stored(db_, 1);
        const DrawTable& shown = maintenance.table();
        ASSERT_EQ(shown.rowCount(), stored.rowCount());
        for (int r = 0; r < shown.rowCount(); ++r)
            for (int c = 0; c < shown.columnCount(); ++c) EXPECT_EQ(shown.cell(r, c), stored.cell(r, c)) << r << "," << c;
    }
};

// Each add, correct and delete changes one row; the rows keep the database's
// order (time, then issue, descending; rows without a time last) and a view
// that follows the changes shows the same rows.
TEST_F(DrawTableTest, OneChangePerActionInTheDatabasesOrder) {
    add(day("2025-01-20", 3));
    // An issue without a time, which sorts after every timed row.
    ASSERT_TRUE(db_.ExecCommand("INSERT INTO LotteryIssue (LotteryID, Issue) VALUES (1, '250121999')"));
    DrawMaintenance maintenance(db_, history_, dialogs_);
    MirrorView view(maintenance.table());
    maintenance.setRowListener(&view);
    EXPECT_EQ(issues(maintenance.table()),
              (std::vector<std::string>{"250120003", "250120002", "250120001", "250121999"}));

    struct Step {
        const char* what;
        std::function<void()> act;
        DrawRowChange change;
        int current;
    };
    // The rows start as 003, 002, 001 and the timeless 121999. 004 at 09:38 enters at 0. 000
    // shares 001's 09:08 and sorts below it by issue, at 4. 001 at 10:00 moves from 3 to 0, then
    // at 09:00 from 0 to 4, below 000. 121999 gains a day-21 time and moves from 5 to 0.
    const Step steps[] = {
        {"a new newest draw", [&] { maintenance.add(entry("250120004", "2025-01-20", 9, 38)); }, {Kind::Insert, 0}, 0},
        {"a draw sharing a time goes by issue",
         [&] { maintenance.add(entry("250120000", "2025-01-20", 9, 8)); }, {Kind::Insert, 4}, 4},
        {"a later time moves a row up", [&] { maintenance.save(entry("250120001", "2025-01-20", 10, 0)); },
         {Kind::Move, 3, 0}, 0},
        {"the same time keeps it", [&] { maintenance.save(entry("250120001", "2025-01-20", 10, 0, "789")); },
         {Kind::Update, 0}, 0},
        {"an earlier time moves it down", [&] { maintenance.save(entry("250120001", "2025-01-20", 9, 0)); },
         {Kind::Move, 0, 4}, 4},
        {"a time for the row without one", [&] { maintenance.save(entry("250121999", "2025-01-21", 9, 0)); },
         {Kind::Move, 5, 0}, 0},
        {"delete keeps the position", [&] {
             // After this delete the current row stays 2.
             maintenance.setCurrentRow(2);
             maintenance.deleteCurrent();
         },
         {Kind::Remove, 2}, 2},
        {"delete of the last row", [&] {
             // Five rows remain, so 4 is the last. Deleting it leaves four rows and the current
             // row becomes 3, the new last.
             maintenance.setCurrentRow(4);
             maintenance.deleteCurrent();
         },
         {Kind::Remove, 4}, 3},
    };
    // Each step must produce exactly one change with the expected kind and indexes, and set the
    // expected current row. The mirror must equal the table, and the table a fresh read.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        view.heard.clear();
        step.act();
        ASSERT_EQ(view.heard.size(), 1u);
        EXPECT_EQ(view.heard[0].kind, step.change.kind);
        EXPECT_EQ(view.heard[0].row, step.change.row);
        EXPECT_EQ(view.heard[0].to, step.change.to);
        EXPECT_EQ(maintenance.currentRow(), step.current);
        EXPECT_EQ(view.rows, issues(maintenance.table()));
        expectAsStored(maintenance);
    }
    EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(DrawTableTest, AnEmptyGameShowsItsColumns) {
    DrawMaintenance maintenance(db_, history_, dialogs_);
    EXPECT_EQ(maintenance.table().rowCount(), 0);
    // Even with no rows the table has more than three columns, and column 1 is Issue.
    ASSERT_GT(maintenance.table().columnCount(), 3);
    EXPECT_EQ(maintenance.table().columnName(1), "Issue");
    // Every column of the table has a caption of its own.
    for (int c = 0; c < maintenance.table().columnCount(); ++c) {
        const std::string& name = maintenance.table().columnName(c);
        // Every real column gets a caption that differs from its name. An unknown name such as
        // NewColumn keeps its name as the caption.
        EXPECT_NE(drawColumnLook(name).caption, name) << name;
    }
    EXPECT_EQ(drawColumnLook("StartTime").caption, "开奖时间");
    EXPECT_EQ(drawColumnLook("NewColumn").caption, "NewColumn");
}

}  // namespace
}  // namespace cf::app
