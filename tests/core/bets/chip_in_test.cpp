/*
 * Tests TChipIn, which turns three per-position digit selections (hundreds, tens, units) into a
 * bet set for a play type and box subtype, writes that set to the working file, and saves and
 * loads its settings as a GBK sectioned key=value file. The fixture's generate helper sets the
 * selections, type and subtype, then calls Generate and returns the resulting codes. Count and
 * Amount come from the set last generated. The bet date given to the constructor survives Reset.
 */
#include "core/bets/chip_in.h"

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "support/temp_dir.h"

namespace cf::bets {
namespace {

class ChipInTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    base::ProgramFolder folder_{dir_.path()};
    TChipIn chip_{WorkingFiles::in(folder_), "2009-01-20"};

    // EXPECT_TRUE is used instead of ASSERT_TRUE because a gtest ASSERT returns void and cannot
    // sit in a function that returns a value.
    CodeList generate(const Selections& s, PlayType type, int subtype = kBoxBoth) {
        chip_.setSelections(s);
        chip_.playType = type;
        chip_.boxSubtype = subtype;
        EXPECT_TRUE(chip_.Generate().ok());
        return chip_.result().codes();
    }
};

TEST_F(ChipInTest, GeneratesStraightAndBoxSetsInLoopOrder) {
    struct Case {
        Selections selections;
        PlayType type;
        int subtype;
        CodeList expected;
    };
    // Straight is the product of the positions in hundreds-tens-units order. Box sorts each
    // product's digits, drops repeats and leaves out codes with three equal digits, so
    // {"1","1","12"} gives only 112. Group3 keeps codes with exactly two equal digits:
    // {"12","12","123"} gives 112, 113, 122, 223. Group6 keeps codes with all digits distinct. In
    // the last case, "21" is used in the order typed, so 234 comes before 134.
    const Case cases[] = {
        {{"12", "3", "456"}, PlayType::Straight, 0, {"134", "135", "136", "234", "235", "236"}},
        {{"12", "3", "456"}, PlayType::Box, kBoxBoth, {"134", "135", "136", "234", "235", "236"}},
        {{"1", "1", "12"}, PlayType::Box, kBoxBoth, {"112"}},
        {{"1", "2", "1"}, PlayType::Box, kBoxBoth, {"112"}},
        {{"12", "12", "12"}, PlayType::Box, kBoxBoth, {"112", "122"}},
        {{"12", "12", "123"}, PlayType::Box, kBoxGroup3, {"112", "113", "122", "223"}},
        {{"12", "12", "123"}, PlayType::Box, kBoxGroup6, {"123"}},
        {{"21", "3", "4"}, PlayType::Straight, 0, {"234", "134"}},
    };
    for (const auto& c : cases) EXPECT_EQ(generate(c.selections, c.type, c.subtype), c.expected);
    // These values come from the last case: two codes at the default unit price of 2 make an
    // amount of 4.
    EXPECT_EQ(chip_.Count(), 2);
    EXPECT_EQ(chip_.Amount(), 4);
}

TEST_F(ChipInTest, GenerationWritesTheWorkingFile) {
    generate({"1", "2", "34"}, PlayType::Straight);
    // The working file gets exactly the generated codes, one per CRLF line, with no trailer.
    EXPECT_EQ(test::readBytes(chip_.result().files().current), "123\r\n124\r\n");
}

TEST_F(ChipInTest, AnEmptyPositionGivesItsMessageAndLeavesTheSet) {
    generate({"1", "2", "3"}, PlayType::Straight);
    // Positions are checked in order, and the first empty one picks the message.
    const std::pair<Selections, std::string> cases[] = {
        {{"", "", ""}, "请选择投第一位投注号码。"},
        {{"1", "", ""}, "请选择投第二位投注号码。"},
        {{"1", "2", ""}, "请选择投第三位投注号码。"},
    };
    for (const auto& [selections, message] : cases) {
        chip_.setSelections(selections);
        auto status = chip_.Generate();
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.message(), message);
        // A refused Generate keeps the set from the earlier successful run.
        EXPECT_EQ(chip_.result().codes(), (CodeList{"123"}));
    }
}

TEST_F(ChipInTest, PlayTypeTexts) {
    // A fresh TChipIn plays Straight. Box subtypes 0, 1 and 2 each have their own text.
    EXPECT_EQ(chip_.PlayTypeText(), "单选投注");
    chip_.playType = PlayType::Box;
    const char* texts[] = {"组选投注", "组3 投注", "组6 投注"};
    for (int subtype = 0; subtype < 3; ++subtype) {
        chip_.boxSubtype = subtype;
        EXPECT_EQ(chip_.PlayTypeText(), texts[subtype]);
    }
}

TEST_F(ChipInTest, SettingsFileIsWrittenWholeAndReadBack) {
    chip_.issue = "080120012";
    chip_.playType = PlayType::Box;
    generate({"0358", "1", "29"}, PlayType::Box);
    const auto file = dir_ / "a.ssc";
    test::writeBytes(file, "[old]\r\nstale=1\r\n");
    ASSERT_TRUE(chip_.SaveSettings(file).ok());
    // The count is 8 because 4 × 1 × 2 products each give a distinct sorted code, and the amount
    // is 8 × 2 = 16. Selections are written with their digits separated by spaces, and type 1
    // stands for Box. The stale "[old]" section is gone, so the whole file was rewritten.
    const std::string expected =
        "[投注信息]\r\n投注期号=080120012\r\n开奖日期=\r\n投注数量=8\r\n投注单价=2\r\n投注金额=16\r\n"
        "[投注号码]\r\n第一位(百)=0 3 5 8\r\n第二位(十)=1\r\n第三位(个)=2 9\r\n[投注类型]\r\n类型=1\r\n";
    EXPECT_EQ(test::readBytes(file), base::utf8ToGbk(expected));

    TChipIn loaded(WorkingFiles::in(folder_), "today");
    ASSERT_TRUE(loaded.LoadSettings(file).ok());
    EXPECT_EQ(loaded.selections(), (Selections{"0358", "1", "29"}));
    EXPECT_EQ(loaded.issue, "080120012");
    EXPECT_EQ(loaded.playType, PlayType::Box);
    EXPECT_EQ(loaded.unitPrice, 2);
    // The saved count of 8 is not restored.
    EXPECT_EQ(loaded.Count(), 0) << "the count is always the size of the current set";
}

TEST_F(ChipInTest, MissingUnitPriceReadsAsZeroAndAMissingFileFails) {
    const auto file = dir_ / "b.ssc";
    // The file has no unit price key and only the first position.
    test::writeBytes(file, base::utf8ToGbk("[投注信息]\r\n投注期号=1\r\n[投注号码]\r\n第一位(百)=0 3 5 8\r\n[投注类型]\r\n"));
    ASSERT_TRUE(chip_.LoadSettings(file).ok());
    EXPECT_EQ(chip_.unitPrice, 0);
    EXPECT_EQ(chip_.selections()[0], "0358");
    // A missing file makes LoadSettings return a failed status.
    EXPECT_FALSE(chip_.LoadSettings(dir_ / "none.ssc").ok());
}

// A file of another kind (or no text at all) would otherwise read as
// empty selections and a unit price of 0.
TEST_F(ChipInTest, AFileWithoutTheSettingsSectionsIsRefusedAndChangesNothing) {
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        const char* missing;
    };
    // Every case lacks at least one of the three sections. The message lists the missing ones in a
    // fixed order, joined by 、.
    const Case cases[] = {
        {"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe"s, "[投注信息]、[投注号码]、[投注类型]"},
        {base::utf8ToGbk("[投注号码]\r\n第一位(百)=1\r\n"), "[投注信息]、[投注类型]"},
        {base::utf8ToGbk("[过滤]\r\n常规过滤=和数值:1-2;\r\n[容错]\r\n总容错=N\r\n"),
         "[投注信息]、[投注号码]、[投注类型]"},
    };
    for (const auto& c : cases) {
        chip_.setSelections({"1", "2", "3"});
        chip_.issue = "080120012";
        const auto file = dir_ / "x.ssc";
        test::writeBytes(file, c.bytes);
        const auto loaded = chip_.LoadSettings(file);
        EXPECT_EQ(loaded.message(), "文件“" + file.string() + "”缺少：" + c.missing);
        // After a refusal, the selections, the default price and the issue all keep the values
        // they had before the load.
        EXPECT_EQ(chip_.selections(), (Selections{"1", "2", "3"}));
        EXPECT_EQ(chip_.unitPrice, 2);
        EXPECT_EQ(chip_.issue, "080120012");
    }
}

TEST_F(ChipInTest, ResetClearsEverythingButTheBetDate) {
    chip_.issue = "1";
    chip_.unitPrice = 5;
    generate({"1", "2", "3"}, PlayType::Box);
    // Reset clears the issue and the selections, puts the price back to 2, sets the type back to
    // Straight and empties the set.
    chip_.Reset();
    EXPECT_EQ(chip_.issue, "");
    EXPECT_EQ(chip_.unitPrice, 2);
    EXPECT_EQ(chip_.playType, PlayType::Straight);
    EXPECT_EQ(chip_.Count(), 0);
    EXPECT_EQ(chip_.selections(), Selections{});
    EXPECT_EQ(chip_.betDate, "2009-01-20");
}

}  // namespace
}  // namespace cf::bets
