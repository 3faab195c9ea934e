/*
 * Checks the print listing. printBetRows lays the bets out as rows of padded codes, and
 * writePrintListing wraps those rows in a header and a contact block, written as GBK with CRLF
 * endings. writePrintBets and readPrintBets keep a plain bet list.
 */
#include "app/print_listing.h"

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "core/bets/bet_file.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

// Codes are the numbers counting from zero, zero-padded to three digits; for example, 7 gives
// "007".
bets::CodeList firstBets(int n) {
    bets::CodeList bets;
    for (int i = 0; i < n; ++i) bets.push_back(std::string(3 - std::to_string(i).size(), '0') + std::to_string(i));
    return bets;
}

// The number of bets on each row; -1 for an empty row.
std::vector<int> rowShape(const std::vector<std::string>& rows) {
    std::vector<int> shape;
    // Each bet takes eight characters, its three digits and five blanks, so size / 8 counts the
    // bets on a row.
    for (const auto& row : rows) shape.push_back(row.empty() ? -1 : static_cast<int>(row.size() / 8));
    return shape;
}

TEST(PrintListing, BetsFillLinesOfTheColumnCountWithABlankLineAfterEveryBlock) {
    struct Case {
        int bets, columns, spacing;
        std::vector<int> shape;
    };
    // A blank row follows each block of `spacing` full rows, and in each case the last row is
    // pushed, so an exact fill ends with an empty row. For example, 80 bets in 8 columns give 10
    // full rows, blanks after rows 5 and 10, then the empty last row.
    const Case cases[] = {
        {12, 8, 5, {8, 4}},
        {80, 8, 5, {8, 8, 8, 8, 8, -1, 8, 8, 8, 8, 8, -1, -1}},
        {5, 2, 1, {2, -1, 2, -1, 1}},
        {0, 8, 5, {-1}},
        {3, 1, 100000, {1, 1, 1, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rowShape(printBetRows(firstBets(c.bets), c.columns, c.spacing)), c.shape)
            << c.bets << " bets, " << c.columns << " columns, interval " << c.spacing;
    }
}

TEST(PrintListing, EveryBetIsFollowedByFiveBlanksInOrder) {
    const auto rows = printBetRows({"123", "456", "789"}, 2, 5);
    EXPECT_EQ(rows, (std::vector<std::string>{"123     456     ", "789     "}));
}

TEST(PrintListing, TheFileHoldsHeaderListEndAndContactBlockInGbkWithCrLf) {
    test::TempDir dir;
    const PrintHeader header{"福彩3D", "2026340", "2026-12-06", "2026-12-05"};
    ASSERT_TRUE(writePrintListing(dir / "TempData.txt", header, {"012", "345", "678"}, 2, 5));

    // The title starts with nine blanks. The list has one empty line before <END> and two after
    // it, ahead of the contact lines.
    std::string expected = "         福彩3D衡码星投注处理结果\r\n\r\n\r\n投注期号:2026340\r\n开奖日期:2026-12-06\r\n"
                           "投注日期:2026-12-05\r\n投注数量:3\r\n\r\n\r\n投注清单\r\n\r\n"
                           "012     345     \r\n678     \r\n\r\n<END>\r\n\r\n\r\n";
    for (const auto& line : bets::contactBlock()) expected += line + "\r\n";
    EXPECT_EQ(test::readBytes(dir / "TempData.txt"), base::utf8ToGbk(expected));
}

TEST(PrintListing, TheBetsFileRoundTripsAndAMissingOneHasNoBets) {
    test::TempDir dir;
    // The bets file holds one code per CRLF line and nothing else; a missing file reads as no
    // bets.
    ASSERT_TRUE(writePrintBets(dir / "~TempData.txt", {"001", "999"}));
    EXPECT_EQ(test::readBytes(dir / "~TempData.txt"), "001\r\n999\r\n");
    EXPECT_EQ(readPrintBets(dir / "~TempData.txt"), (bets::CodeList{"001", "999"}));
    EXPECT_TRUE(readPrintBets(dir / "missing.txt").empty());
}

}  // namespace
}  // namespace cf::app
