// The bet editing tools: adding codes, replacing a digit, the absolute-keep list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/bets/t3d_result.h"
#include "support/temp_dir.h"
#include "tools/abs_keep.h"
#include "tools/add_codes.h"
#include "tools/replace_digits.h"

namespace cf::tools {
namespace {

using bets::CodeList;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct AddCase {
    const char* name;
    CodeList lines, codes;
    bool skipDuplicates;
    CodeList expected;
};

// The cases show that results are sorted ignoring case. A skipped code is one matching an existing
// line or a code appended earlier in the same call, while duplicates already present are left
// alone. With no codes, the lines come back unsorted.
TEST(AddCodes, AppendsSortsAndSkipsDuplicatesOnlyWhenAsked) {
    const AddCase cases[] = {
        {"new codes sorted in", {"456", "123"}, {"789", "001"}, true, {"001", "123", "456", "789"}},
        {"a listed code skipped", {"123", "456"}, {"456", "789"}, true, {"123", "456", "789"}},
        {"a code appended before skipped", {"123"}, {"789", "789"}, true, {"123", "789"}},
        {"duplicates already there stay", {"123", "123"}, {"456"}, true, {"123", "123", "456"}},
        {"duplicates allowed", {"123", "456"}, {"456", "456"}, false, {"123", "456", "456", "456"}},
        {"an empty set", {}, {"321", "123"}, true, {"123", "321"}},
        {"no codes: nothing changes", {"456", "123"}, {}, true, {"456", "123"}},
        {"text lines sorted ignoring case", {"b", "C"}, {"a"}, true, {"a", "b", "C"}},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the case name to any failure inside the loop.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(addCodes(c.lines, c.codes, c.skipDuplicates), c.expected);
    }
}

// An empty code list leaves a missing file uncreated; later calls write sorted CRLF lines and
// merge with what the file holds, skipping the repeated 123.
TEST(AddCodes, FileIsCreatedWhenMissingAndUntouchedWithoutCodes) {
    test::TempDir dir;
    const auto file = dir / "~CurTZ.3d";
    ASSERT_TRUE(addCodesToFile(file, {}, true));
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(addCodesToFile(file, {"456", "123"}, true));
    EXPECT_EQ(test::readBytes(file), "123\r\n456\r\n");
    ASSERT_TRUE(addCodesToFile(file, {"123", "000"}, true));
    EXPECT_EQ(test::readBytes(file), "000\r\n123\r\n456\r\n");
}

// Builds a DigitReplacement in its field order, where the line range precedes dropDuplicates; by
// default duplicates are dropped and every line is covered.
DigitReplacement replacement(ReplacePosition position, char from, char to, bool dropDuplicates = true,
                             std::optional<LineRange> only = std::nullopt) {
    return {position, from, to, only, dropDuplicates};
}

struct ReplaceCase {
    const char* name;
    CodeList lines;
    DigitReplacement replacement;
    CodeList expected;
};

// A changed line is dropped when its new text equals an original line, as 151 becoming 161 beside
// an existing 161. Two lines that only meet in a new text, 150 and 105 both becoming 100, both
// stay. LineRange{1, 2} changes the second and third of four lines, and lines too short for the
// position pass through unchanged.
TEST(ReplaceDigits, ReplacesAtThePositionAndDropsNewDuplicates) {
    using P = ReplacePosition;
    const ReplaceCase cases[] = {
        {"tens 5 to 6", {"151", "515"}, replacement(P::Tens, '5', '6'), {"161", "515"}},
        {"161 already a bet", {"151", "161", "515"}, replacement(P::Tens, '5', '6'), {"161", "515"}},
        {"161 kept without the option", {"151", "161"}, replacement(P::Tens, '5', '6', false), {"161", "161"}},
        {"any position", {"515", "123"}, replacement(P::Any, '5', '6'), {"616", "123"}},
        {"hundreds", {"515", "155"}, replacement(P::Hundreds, '5', '0'), {"015", "155"}},
        {"ones", {"515", "551"}, replacement(P::Ones, '5', '0'), {"510", "551"}},
        {"a digit by itself", {"555", "555", "123"}, replacement(P::Any, '5', '5'), {"555", "555", "123"}},
        {"two lines meeting in a new text both stay", {"150", "105"}, replacement(P::Any, '5', '0'), {"100", "100"}},
        {"only against the lines before", {"151", "161"}, replacement(P::Any, '6', '7'), {"151", "171"}},
        {"selected rows 1-2", {"151", "151", "151", "151"},
         replacement(P::Tens, '5', '6', false, LineRange{1, 2}), {"151", "161", "161", "151"}},
        {"selected rows, dropped against unselected ones", {"161", "151"},
         replacement(P::Tens, '5', '6', true, LineRange{1, 1}), {"161"}},
        {"a short line", {"5", ""}, replacement(P::Tens, '5', '6'), {"5", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replaceDigits(c.lines, c.replacement), c.expected);
    }
}

// On a missing file the call succeeds without creating it; on an existing one the rewritten lines
// keep CRLF ends and the duplicate 161 is gone.
TEST(ReplaceDigits, MissingFileStaysMissing) {
    test::TempDir dir;
    const auto file = dir / "~CurTZ.3d";
    ASSERT_TRUE(replaceDigitsInFile(file, replacement(ReplacePosition::Any, '1', '2')));
    EXPECT_FALSE(std::filesystem::exists(file));
    test::writeBytes(file, "151\r\n161\r\n515\r\n");
    ASSERT_TRUE(replaceDigitsInFile(file, replacement(ReplacePosition::Tens, '5', '6')));
    EXPECT_EQ(test::readBytes(file), "161\r\n515\r\n");
}

// Each comma item expands to every pick of one digit per group, so "12,3,45" gives 134, 135, 234
// and 235. Codes already produced, like the later 134 and "1,3,4", are not repeated. "1,2" with
// two groups yields nothing, while plain items such as "abc" and "" pass through.
TEST(AbsKeep, ExpandsCompoundItemsInFirstOccurrenceOrder) {
    EXPECT_THAT(expandAbsKeep({"12,3,45", "134", "999", "1,3,4", "abc"}),
                ElementsAre("134", "135", "234", "235", "999", "abc"));
    EXPECT_THAT(expandAbsKeep({"9,8,7", "987", "1,2", ""}), ElementsAre("987", ""));
    EXPECT_TRUE(expandAbsKeep({}).empty());
}

// Single digits per position concatenate, any longer group switches the item to comma form, and an
// empty second position yields an EmptyPosition with its message instead of text.
TEST(AbsKeep, ItemOfASelection) {
    EXPECT_EQ(std::get<std::string>(absKeepItem({"1", "2", "3"})), "123");
    EXPECT_EQ(std::get<std::string>(absKeepItem({"12", "3", "456"})), "12,3,456");
    EXPECT_EQ(std::get<bets::EmptyPosition>(absKeepItem({"1", "", ""})).message, "请选择投第二位投注号码。");
}

// The filtering run reads the written list as the bet set's extra codes.
TEST(AbsKeep, WrittenListIsWhatTheBetSetReads) {
    test::TempDir dir;
    const auto file = dir / "~AbsKeepChip.dat";
    EXPECT_FALSE(readAbsKeepItems(file).exists);
    // "5,0,12" expands to 501 and 502, and the plain 502 repeats the latter, so the file holds two
    // lines.
    ASSERT_TRUE(writeAbsKeep(file, {"5,0,12", "502"}));
    EXPECT_EQ(test::readBytes(file), "501\r\n502\r\n");
    // The bet set over the same folder reads the file through LoadExtra, and readAbsKeepItems must
    // return exactly those lines.
    bets::T3DResult set(bets::WorkingFiles::in(base::ProgramFolder(dir.path())));
    ASSERT_TRUE(set.LoadExtra(file));
    EXPECT_THAT(set.extra(), ElementsAre("501", "502"));
    const auto read = readAbsKeepItems(file);
    ASSERT_TRUE(read.status);
    EXPECT_THAT(read.lines, ElementsAreArray(set.extra()));
}

}  // namespace
}  // namespace cf::tools
