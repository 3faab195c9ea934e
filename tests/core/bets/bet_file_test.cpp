/*
 * Tests the bet-file layer: saving and loading a T3DResult set of three-digit codes, the tagged
 * "3D|" form, numbered display rows, the line readers betsOfLine and readBetLines, ReadBetFile's
 * choice of reader by extension, and the plain list helpers. Each test works in a fresh temporary
 * directory wrapped by a ProgramFolder, so WorkingFiles::in(folder_) points the set's working
 * files there. Files are compared byte for byte. Lines end in CRLF, and any text with Chinese in
 * it is converted to GBK before the comparison.
 */
#include "core/bets/bet_file.h"

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "core/bets/code_conversions.h"
#include "core/bets/t3d_result.h"
#include "support/temp_dir.h"

namespace cf::bets {
namespace {

// Members are initialized in declaration order, so dir_ must stay above folder_ and folder_ above
// set_; each one is built from the one before it.
class BetFileTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    base::ProgramFolder folder_{dir_.path()};
    T3DResult set_{WorkingFiles::in(folder_)};
};

// The saved file holds the codes, a blank line, an <END> marker, another blank line, the header
// lines passed to Save, a blank line and then the contactBlock lines. Load stops at the first
// blank line, so only the codes come back.
TEST_F(BetFileTest, TrailerRoundTripGivesBackExactlyTheCodes) {
    set_.setCodes({"123", "456"});
    const auto file = dir_ / "a.3dc";
    ASSERT_TRUE(set_.Save(file, {"投注期号:080120012", "开奖日期:", "投注日期:2009-01-20", "投注数量:2"}).ok());
    // The expected text is written in UTF-8 and converted to GBK before the comparison, matching
    // what Save puts on disk.
    std::string expected = "123\r\n456\r\n\r\n<END>\r\n\r\n投注期号:080120012\r\n开奖日期:\r\n投注日期:2009-01-20\r\n"
                           "投注数量:2\r\n\r\n";
    for (const auto& line : contactBlock()) expected += line + "\r\n";
    EXPECT_EQ(test::readBytes(file), base::utf8ToGbk(expected));
    // Pins the block at seven lines, so a change to contactBlock shows up here as well as in the
    // byte comparison.
    EXPECT_EQ(contactBlock().size(), 7u);

    T3DResult loaded(WorkingFiles::in(folder_));
    ASSERT_TRUE(loaded.Load(file));
    EXPECT_EQ(loaded.codes(), (CodeList{"123", "456"}));
}

TEST_F(BetFileTest, TaggedFormAndNumberedRows) {
    set_.setCodes({"123", "090"});
    ASSERT_TRUE(set_.SaveTagged(dir_ / "a.Txt").ok());
    // Each code becomes "3D|-,-," followed by its three digits separated by commas; "090" shows
    // that a leading zero digit is kept.
    EXPECT_EQ(test::readBytes(dir_ / "a.Txt"), "3D|-,-,1,2,3\r\n3D|-,-,0,9,0\r\n");
    // NumberedDisplay takes plain and tagged codes alike and numbers its rows from 1, with the
    // digits separated by spaces.
    EXPECT_EQ(T3DResult::NumberedDisplay({"123", "3D|-,-,4,5,6"}), (CodeList{"1=1 2 3", "2=4 5 6"}));
}

// A blank line ends the read, so "456" after it is dropped, and a leading blank line gives an
// empty set. The \x1A character also ends the read. Spaces inside a line and tagged lines are kept
// as written.
TEST_F(BetFileTest, LoadStopsAtAnEmptyLineOrTheEndOfFileCharacter) {
    struct Case {
        std::string bytes;
        CodeList expected;
    };
    const Case cases[] = {
        {"123\r\n456\r\n", {"123", "456"}},
        {"123\r\n\r\n456\r\n", {"123"}},
        {"\r\n456\r\n", {}},
        {"123\r\n\x1A\r\n456", {"123"}},
        {" 12 \r\n3D|-,-,1,2,3\r\n", {" 12 ", "3D|-,-,1,2,3"}},
    };
    for (const auto& c : cases) {
        test::writeBytes(dir_ / "in.3d", c.bytes);
        // Refilling with "999" before each load shows that Load replaces the set rather than
        // adding to it.
        set_.setCodes({"999"});
        ASSERT_TRUE(set_.Load(dir_ / "in.3d"));
        EXPECT_EQ(set_.codes(), c.expected) << c.bytes;
    }
    // A failed load returns false and leaves the codes of the last successful load in place.
    EXPECT_FALSE(set_.Load(dir_ / "missing.3d"));
    EXPECT_EQ(set_.codes(), (CodeList{" 12 ", "3D|-,-,1,2,3"})) << "a missing file leaves the set";
}

TEST_F(BetFileTest, ReadsCodesTaggedLinesAndCompoundBetsAndSkipsTheRest) {
    struct Case {
        const char* line;
        std::optional<CodeList> bets;
    };
    const Case cases[] = {
        {"123", CodeList{"123"}},
        {"013", CodeList{"013"}},  // box form
        {" 456\t", CodeList{"456"}},
        {"3D|-,-,1,2,3", CodeList{"3D|-,-,1,2,3"}},
        {"12,3,45", CodeList{"134", "135", "234", "235"}},
        {"0123456789,0123456789,0123456789", bets::Expand("0123456789,0123456789,0123456789")},
        {"1234", std::nullopt},
        {"12", std::nullopt},
        {"12a", std::nullopt},
        {"3D|-,-,1,2", std::nullopt},
        {"3D|-,-,1,2,3,4", std::nullopt},
        {"1,,3", std::nullopt},
        {"1,2,3,4", std::nullopt},
        {"1,2,x", std::nullopt},
        {"1,2,01234567890", std::nullopt},  // eleven digits
        {"<END>", std::nullopt},
        {"\xE9\x94\x9F\x01\x02", std::nullopt},
    };
    // betsOfLine trims surrounding whitespace. It accepts three digits or a tagged line with
    // exactly five fields. A three-field compound expands in loop order, so "12,3,45" gives 134,
    // 135, 234, 235. It returns nullopt for a wrong digit or field count, letters, an empty field,
    // a field of eleven digits, the <END> marker and non-text bytes.
    for (const auto& c : cases) EXPECT_EQ(betsOfLine(c.line), c.bets) << c.line;

    const auto read = readBetLines({"123", "abc", "1,2,3", "??", "3D|-,-,4,5,6"});
    EXPECT_EQ(read.bets, (CodeList{"123", "123", "3D|-,-,4,5,6"}));
    EXPECT_EQ(read.skipped, 2);
    EXPECT_EQ(read.firstSkippedNumber, 2);
    EXPECT_EQ(read.firstSkipped, "abc");
    // With nothing skipped, firstSkippedNumber stays 0.
    EXPECT_EQ(readBetLines({"123"}).firstSkippedNumber, 0);
}

// The bet tools read whatever a file holds: lines that are no code give
// rows without a crash.
TEST_F(BetFileTest, NumberedRowsOfLinesThatAreNoCodes) {
    const CodeList lines = {"", "1", "3D|", "3D|-,-,1", "\x01\x02\x03\x04", "锟斤拷"};
    test::writeBytes(dir_ / "odd.3d", "1\r\n3D|\r\n3D|-,-,1\r\n\x01\x02\r\n");
    // Numbered reading gives one row for each of the four lines in the file, even though none of
    // them is a valid code.
    EXPECT_EQ(ReadBetFile(dir_ / "odd.3d", true).size(), 4u);
    EXPECT_EQ(T3DResult::NumberedDisplay(lines).size(), lines.size());
}

TEST_F(BetFileTest, ReadBetFileChoosesTheReaderByExtension) {
    struct Case {
        const char* name;
        bool read;
    };
    // Extension matching distinguishes case for .3dc but not for .txt. An .ssc file is not read as
    // bets.
    const Case cases[] = {{"a.3dc", true},  {"a.3DC", false}, {"a.3d", true},  {"a.jqc", true}, {"a.zc", true},
                          {"a.TXT", true},  {"a.txt", true},  {"a.int", true}, {"a.ssc", false}};
    for (const auto& c : cases) {
        // Each read stops at the blank line, so "789" never appears in the results.
        test::writeBytes(dir_ / c.name, "123\r\n456\r\n\r\n789\r\n");
        auto lines = ReadBetFile(dir_ / c.name, false);
        EXPECT_EQ(lines, (c.read ? CodeList{"123", "456"} : CodeList{})) << c.name;
    }
    // With numbering on, the rows come back as "n=d d d".
    EXPECT_EQ(ReadBetFile(dir_ / "a.3dc", true), (CodeList{"1=1 2 3", "2=4 5 6"}));
    // A missing file gives an empty list, not an error.
    EXPECT_TRUE(ReadBetFile(dir_ / "missing.3dc", false).empty());
}

// WriteBetList writes each string as given, one per line. ReadLines appends to the list it is
// given, so "x" stays first, and it returns false for a missing file.
TEST_F(BetFileTest, ReadLinesAppendsAndWriteBetListWritesOnePerLine) {
    ASSERT_TRUE(WriteBetList(dir_ / "l.3d", {"1=1 2 3", "2=4 5 6"}).ok());
    CodeList list{"x"};
    EXPECT_TRUE(ReadLines(dir_ / "l.3d", list));
    EXPECT_EQ(list, (CodeList{"x", "1=1 2 3", "2=4 5 6"}));
    EXPECT_FALSE(ReadLines(dir_ / "none.3d", list));
}

TEST_F(BetFileTest, RemoveCodesTakesFirstOccurrences) {
    set_.setCodes({"1", "2", "1", "3", "1"});
    // Each entry of the argument removes one occurrence, starting from the front. The two "1"s
    // remove the first and second of three. "4" is absent and removes nothing, so the count is 2.
    EXPECT_EQ(set_.RemoveCodes({"1", "1", "4"}), 2);
    EXPECT_EQ(set_.codes(), (CodeList{"2", "3", "1"}));
}

}  // namespace
}  // namespace cf::bets
