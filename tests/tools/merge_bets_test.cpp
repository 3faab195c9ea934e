// Merging bet results: counting equal bets across files, the count range of
// "返回投注" and the lines of "保存".

#include "tools/merge_bets.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace cf::tools {
namespace {

using test::TempDir;
using test::writeBytes;

std::vector<MergeEntry> entriesOf(std::initializer_list<bets::CodeList> files) {
    std::vector<MergeEntry> entries;
    for (const auto& codes : files) {
        const auto file = mergeEntriesOfCodes(codes);
        entries.insert(entries.end(), file.begin(), file.end());
    }
    return entries;
}

// The file holds a plain line, a line in the 3D| form with dashes for the leading places, an empty
// line and then 789. Both kinds of bet come out as spaced digits numbered from "1", and 789 never
// shows up.
TEST(MergeBets, FileEntriesAreNumberedBetsWithBlanks) {
    TempDir dir;
    writeBytes(dir / "a.3dc", "123\r\n3D|-,-,4,5,6\r\n\r\n789\r\n");
    EXPECT_EQ(mergeEntriesOfFile(dir / "a.3dc"),
              (std::vector<MergeEntry>{{"1", "1 2 3"}, {"2", "4 5 6"}}));  // up to the first empty line
    writeBytes(dir / "a.dat", "123\r\n");
    EXPECT_EQ(mergeEntriesOfFile(dir / "a.dat"), std::vector<MergeEntry>{});  // a type the reader does not know
    // A missing file gives nullopt, which callers can tell apart from the empty list an unknown
    // file type gives.
    EXPECT_EQ(mergeEntriesOfFile(dir / "missing.3dc"), std::nullopt);
}

TEST(MergeBets, CountsEqualBetsInSortedOrder) {
    // 123 is in all three lists, 456 in the first and third, and 000 and 789 in one each. The rows
    // come sorted by text whatever the input order, with serials renumbered from 1.
    const auto merged = mergeBets(entriesOf({{"456", "123", "789"}, {"123", "000"}, {"123", "456"}}));
    ASSERT_TRUE(merged.status.ok());
    EXPECT_EQ(merged.rows, (std::vector<MergeRow>{{1, "0 0 0", 1}, {2, "1 2 3", 3}, {3, "4 5 6", 2}, {4, "7 8 9", 1}}));
}

TEST(MergeBets, TextsDifferingInCaseOnlyAreOneBet) {
    // "A B" counts with "a b", and the merged row keeps the text "a b".
    const auto merged = mergeBets(mergeEntries({"1=a b", "2=A B", "3=a c"}));
    ASSERT_TRUE(merged.status.ok());
    EXPECT_EQ(merged.rows, (std::vector<MergeRow>{{1, "a b", 2}, {2, "a c", 1}}));
}

TEST(MergeBets, FewerThanTwoBetsAreRefused) {
    for (const auto& entries : {std::vector<MergeEntry>{}, entriesOf({{"123"}})}) {
        const auto merged = mergeBets(entries);
        EXPECT_FALSE(merged.status.ok());
        EXPECT_EQ(merged.status.message(), kMergeTooFewBets);
        EXPECT_TRUE(merged.rows.empty());
    }
    EXPECT_TRUE(mergeBets(entriesOf({{"123", "123"}})).status.ok());
}

TEST(MergeBets, CountRangeKeepsTheBetsItCovers) {
    // The counts are 111:1, 222:3, 333:2 and 444:1. Both ends of a range are inclusive, and the
    // kept bets follow the sorted row order as undelimited codes.
    const auto rows = mergeBets(entriesOf({{"111", "222", "333"}, {"222", "444"}, {"222", "333"}})).rows;
    struct Case {
        CountRange range;
        bets::CodeList kept;
    };
    const Case cases[] = {
        {{1, 9}, {"111", "222", "333", "444"}},
        {{2, 9}, {"222", "333"}},  // the shared bets exactly
        {{3, 3}, {"222"}},
        {{1, 1}, {"111", "444"}},
        {{4, 50}, {}},
        {{3, 2}, {}},  // an empty range
    };
    for (const auto& c : cases) {
        EXPECT_EQ(betsInCountRange(rows, c.range), c.kept) << c.range.min << ".." << c.range.max;
    }
}

TEST(MergeBets, TwoFilesSharingABetKeepExactlyThatBetFrom2To9) {
    TempDir dir;
    writeBytes(dir / "a.3dc", "123\r\n456\r\n");
    writeBytes(dir / "b.txt", "456\r\n789\r\n");
    // Both files exist, so the optionals are dereferenced directly. A .txt file is read as well as
    // a .3dc one.
    auto entries = *mergeEntriesOfFile(dir / "a.3dc");
    const auto second = *mergeEntriesOfFile(dir / "b.txt");
    entries.insert(entries.end(), second.begin(), second.end());
    const auto merged = mergeBets(entries);
    // The sorted rows are 123, 456 and 789, so index 1 is 456, and it counts 2 because both files
    // hold it.
    EXPECT_EQ(merged.rows[1], (MergeRow{2, "4 5 6", 2}));
    EXPECT_EQ(betsInCountRange(merged.rows, {2, 9}), bets::CodeList{"456"});
}

TEST(MergeBets, SaveLinesFollowEachCellByTwoBlanks) {
    // Serial, text and count are each followed by exactly two spaces with no padding, so "1" and
    // "12" take only their own width.
    EXPECT_EQ(mergeSaveLines({{1, "1 2 3", 2}, {12, "4 5 6", 10}}),
              (std::vector<std::string>{"1  1 2 3  2  ", "12  4 5 6  10  "}));
}

}  // namespace
}  // namespace cf::tools
