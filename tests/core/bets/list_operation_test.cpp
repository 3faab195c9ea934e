/*
 * Tests applyListOperation, which runs a transform returning a split over the set. It writes the
 * kept codes to the current working file and the removed codes to the removed file, then adds back
 * the codes listed in the absolute-keep file. Also tests recent draws taken from history and one
 * level of undo.
 */
#include "core/bets/list_operation.h"

#include <gtest/gtest.h>

#include "core/bets/recent_draws.h"
#include "core/bets/undo_list.h"
#include "support/temp_dir.h"

namespace cf::bets {
namespace {

class ListOperationTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    base::ProgramFolder folder_{dir_.path()};
    WorkingFiles files_ = WorkingFiles::in(folder_);
    T3DResult set_{files_};
};

TEST_F(ListOperationTest, WritesKeptAndRemovedAndPutsAbsoluteKeepCodesBack) {
    test::writeBytes(files_.absKeep, "123\r\n777\r\n");
    set_.setCodes({"777", "123", "111", "500"});
    // Removing leopards drops 777 and 111, leaving 123 and 500. From the absolute-keep file, 123
    // is already present and 777 is added back, so the set ends up 123, 500, 777 in sorted order.
    ASSERT_TRUE(applyListOperation(set_, [](const CodeList& c) { return removeShape(c, Shape::Leopard); }).ok());
    EXPECT_EQ(set_.codes(), (CodeList{"123", "500", "777"}));
    EXPECT_EQ(test::readBytes(files_.current), "123\r\n500\r\n") << "the 777 kept absolutely is not written";
    // The removed file lists the dropped codes in input order, including 777 even though it
    // returns to the set.
    EXPECT_EQ(test::readBytes(files_.removed), "777\r\n111\r\n");

    ASSERT_TRUE(applyListOperation(set_, complement).ok());
    EXPECT_EQ(set_.size(), 997 + 2) << "the complement plus both absolute-keep codes";
    EXPECT_EQ(test::readBytes(files_.removed), "123\r\n500\r\n777\r\n");
    // Each code takes 5 bytes, three digits plus CRLF.
    EXPECT_EQ(test::readBytes(files_.current).size(), 997u * 5);
}

TEST_F(ListOperationTest, ComplementOfEverythingLeavesOnlyAbsoluteKeepCodes) {
    test::writeBytes(files_.absKeep, "042\r\n");
    set_.setCodes(Expand("0123456789,0123456789,0123456789"));
    ASSERT_TRUE(applyListOperation(set_, complement).ok());
    // The complement of all 1000 codes is empty, so only the absolute-keep code remains.
    EXPECT_EQ(set_.codes(), (CodeList{"042"}));
}

TEST_F(ListOperationTest, RecentDrawsCountRowsBeforeTheIssueNewestFirst) {
    std::vector<number::Draw> history = {
        {"90101001", "111", "", "2009-01-01 09:08:00"}, {"90101002", "222", "", "2009-01-01 09:18:00"},
        {"90101003", "", "", "2009-01-01 09:28:00"},    {"90101004", "444", "", "2009-01-01 09:38:00"},
        {"90101005", "555", "", "2009-01-01 09:48:00"},
    };
    number::IndicatorContext context{"90101005", "444", history, 1};
    HistoryRecentDraws recent(context);
    // The count is taken over history rows before the issue. Both 90101004 and the undrawn
    // 90101003 count toward the 2, but only the drawn result is returned.
    EXPECT_EQ(recent.resultsBefore("90101005", 2), (CodeList{"444"})) << "the undrawn row counts";
    // Asking for more rows than exist returns every drawn result before the issue.
    EXPECT_EQ(recent.resultsBefore("90101005", 10), (CodeList{"444", "222", "111"}));

    set_.setCodes({"111", "222", "333", "444"});
    auto drawn = recent.resultsBefore("90101005", 3);
    // Three rows back gives 444 and 222, so removeEqualTo leaves 111 and 333.
    ASSERT_TRUE(applyListOperation(set_, [&](const CodeList& c) { return removeEqualTo(c, drawn); }).ok());
    EXPECT_EQ(set_.codes(), (CodeList{"111", "333"}));
}

TEST_F(ListOperationTest, UndoHasOneLevel) {
    TUnDoList undo(files_);
    // Undo is off until the first Save.
    EXPECT_FALSE(undo.enabled());
    test::writeBytes(files_.current, "first\r\n");
    ASSERT_TRUE(undo.Save().ok());
    test::writeBytes(files_.current, "second\r\n");
    // The second Save replaces the first snapshot, so "first" can no longer be restored.
    ASSERT_TRUE(undo.Save().ok());
    test::writeBytes(files_.current, "third\r\n");
    EXPECT_TRUE(undo.enabled());
    EXPECT_TRUE(undo.Restore());
    EXPECT_EQ(test::readBytes(files_.current), "second\r\n");
    // Restore writes back the last snapshot and turns undo off again.
    EXPECT_FALSE(undo.enabled());
}

}  // namespace
}  // namespace cf::bets
