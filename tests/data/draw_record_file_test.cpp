#include "data/draw_record_file.h"

#include <gtest/gtest.h>

#include "data/draw_test_db.h"
#include "data/kj_info.h"

namespace cf::data {
namespace {

// Fields are split on exactly two blanks after outer blanks, tabs and CR are trimmed. An empty
// result leaves four blanks between issue and date. With three blanks the result keeps a leading
// blank, with four the second field becomes the start time, and single blanks leave the whole line
// as the issue. A missing start time reads as "0".
TEST(DrawRecordFile, Lines) {
    const struct {
        const char* line;
        const char* issue;
        const char* result;
        const char* start;
    } cases[] = {
        {"70120012  123  2007-01-20", "70120012", "123", "2007-01-20"},
        {" \t70120012  123  2007-01-20  \r", "70120012", "123", "2007-01-20"},
        {"70120012    2007-01-20", "70120012", "", "2007-01-20"},          // exported without a result
        {"70120012   123  2007-01-20", "70120012", " 123", "2007-01-20"},  // three blanks
        {"70120012    123", "70120012", "", "123"},                        // four blanks: an empty field
        {"70120012", "70120012", "", "0"},
        {"70120012 123 2007-01-20", "70120012 123 2007-01-20", "", "0"},
    };
    for (const auto& c : cases) {
        const auto record = parseDrawRecordLine(c.line);
        ASSERT_TRUE(record) << c.line;
        EXPECT_EQ(record->issue, c.issue) << c.line;
        EXPECT_EQ(record->result, c.result) << c.line;
        EXPECT_EQ(record->startTime, c.start) << c.line;
    }
    // Blank lines and lines whose first non-blank character is "[" give no record.
    for (const char* skipped : {"", "   ", "[江西时时彩]", " [x"})
        EXPECT_FALSE(parseDrawRecordLine(skipped)) << skipped;
}

class DrawRecordTransfer : public test::DrawDbTest {};

TEST_F(DrawRecordTransfer, ExportWritesTheHeaderAndOneLinePerDrawInGbk) {
    add({{"250101002", "", "", "2025-01-01 09:18:00"}, {"250101001", "123", "", "2025-01-01 09:08:00"}});
    const auto file = dir_ / "out.txt";
    // The two draws are added newest first but written oldest first, with the date only and four
    // blanks for the undrawn result.
    const auto exported = exportDrawRecords(db_, 1, file);
    ASSERT_TRUE(exported.status);
    EXPECT_EQ(exported.count, 2);
    EXPECT_EQ(
        test::readBytes(file),
        "[\xBD\xAD\xCE\xF7\xCA\xB1\xCA\xB1\xB2\xCA]\r\n250101001  123  2025-01-01\r\n250101002    2025-01-01\r\n");
}

TEST_F(DrawRecordTransfer, RoundTripIntoAnEmptiedGameKeepsTheOrderWithinADay) {
    // Issue 010 is drawn before 009 here: within a day the import orders by issue.
    auto draws = day("2025-01-31", 12);
    // Twelve draws on 31 January and three on 1 February, with the sixth left undrawn.
    const auto next = day("2025-02-01", 3);
    draws.insert(draws.end(), next.begin(), next.end());
    draws[5].result = "";
    add(draws);
    const auto file = dir_ / "draws.txt";
    ASSERT_TRUE(exportDrawRecords(db_, 1, file).status);
    // The game is emptied so the import must rebuild it from the file alone.
    ASSERT_TRUE(db_.DeleteGameDraws(1));

    const auto imported = importDrawRecords(db_, 1, file);
    ASSERT_TRUE(imported.status);
    EXPECT_EQ(imported.count, 15);
    TKjInfo history(db_);
    ASSERT_TRUE(history.Load());
    ASSERT_EQ(history.Count(), 15);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(history.Draws()[i].issue, draws[i].issue);
        EXPECT_EQ(history.Draws()[i].result, draws[i].result);
        // The file keeps only the day, so each imported start time is that day at 00:00:00.
        EXPECT_EQ(history.Draws()[i].startTime, draws[i].startTime.substr(0, 10) + " 00:00:00");
    }
    // Into the same game again: every issue exists already.
    const auto again = importDrawRecords(db_, 1, file);
    ASSERT_TRUE(again.status);
    // Each issue already exists, so a second import adds nothing and still succeeds.
    EXPECT_EQ(again.count, 0);
}

TEST_F(DrawRecordTransfer, LinesTheTableRefusesAreSkipped) {
    const auto file = dir_ / "in.txt";
    // Accepted lines: 001, 004 with a full time, and the undrawn 008. Refused: no start time
    // (002), "soon" (003), the result 12a (005), a day differing from the date (006), and a
    // malformed issue (007). The header and blank lines are skipped.
    test::writeBytes(file,
                     "[x]\r\n250101001  123  2025-01-01\r\n250101002  456\r\n250101003  789  soon\r\n\r\n"
                     "250101004  000  2025-01-01 09:48:00\r\n250101005  12a  2025-01-01\r\n"
                     "250102006  111  2025-01-01\r\n2501-01007  111  2025-01-01\r\n250101008    2025-01-01\r\n");
    const auto imported = importDrawRecords(db_, 1, file);
    ASSERT_TRUE(imported.status);
    EXPECT_EQ(imported.count, 3);
    // Newest first: 004 at 09:48, then the two midnight draws with the larger issue first.
    EXPECT_EQ(db_.AllIssues(), (std::vector<std::string>{"250101004", "250101008", "250101001"}));
    // A missing file fails the import instead of counting zero.
    EXPECT_FALSE(importDrawRecords(db_, 1, dir_ / "missing.txt").status);
}

}  // namespace
}  // namespace cf::data
