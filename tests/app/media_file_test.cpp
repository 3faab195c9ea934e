/*
 * Tests the media file readers and writers against GBK files in a temporary folder. Lsm files
 * round-trip line by line, and bet result files are read up to their first empty line. Mdc and lsm
 * files become name and text entries, last line first, with short, unnamed or unrecognised lines
 * dropped. Files over the user file limit, and missing files, give no result.
 */
#include "app/media_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/gbk.h"
#include "base/text_file.h"
#include "core/bets/bet_file.h"
#include "support/gbk_file.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

class MediaFileTest : public ::testing::Test {
protected:
    test::TempDir dir_;

    // Stores the UTF-8 test text as a GBK file, so each case can state its content readably.
    std::filesystem::path file(const std::string& name, const std::string& text) { return test::gbkFile(dir_, name, text); }
};

TEST_F(MediaFileTest, LsmFileIsWrittenAsGbkLinesAndImportedBackUnchanged) {
    const Lines lines = {"K|0123,456,789:0-2:0-3", "D|媒体,2,3:1-1:0-3"};
    const auto lsm = dir_ / "媒体推荐文件.lsm";
    ASSERT_TRUE(writeSupMediaFile(lsm, lines).ok());
    // Each line ends in CR LF, and only the non-ASCII text changes bytes.
    EXPECT_EQ(test::readBytes(lsm), "K|0123,456,789:0-2:0-3\r\nD|\xC3\xBD\xCC\xE5,2,3:1-1:0-3\r\n");
    EXPECT_EQ(readMediaSourceLines(lsm), lines);
    EXPECT_EQ(mediaTextOfCondition(lines[1]), "媒体,2,3");
}

TEST_F(MediaFileTest, BetResultFileIsReadUpToItsFirstEmptyLine) {
    const auto bets = dir_ / "result.3dc";
    ASSERT_TRUE(bets::savePlainBetFile(bets, {"123", "0123,456,789"}, {"投注期号:1"}).ok());
    // The extra line given to savePlainBetFile does not come back, because reading stops at the
    // first empty line.
    EXPECT_EQ(readMediaSourceLines(bets), (Lines{"123", "0123,456,789"}));
    // A missing file gives no result rather than an empty list.
    EXPECT_EQ(readMediaSourceLines(dir_ / "missing.txt"), std::nullopt);
}

TEST_F(MediaFileTest, MediaTextOfCondition) {
    // The text is what follows an optional one-letter prefix and bar, up to the first colon; text
    // with neither comes back whole.
    EXPECT_EQ(mediaTextOfCondition("K|0123,456,789:0-2:0-3"), "0123,456,789");
    EXPECT_EQ(mediaTextOfCondition("K|1,2,3"), "1,2,3");
    EXPECT_EQ(mediaTextOfCondition("147"), "147");
    EXPECT_EQ(mediaTextOfCondition("1,2,3:0-2"), "1,2,3");
}

TEST_F(MediaFileTest, MdcEntriesComeLastLineFirstWithoutShortOrUnnamedOnes) {
    const auto mdc = file("推荐.mdc", "A|1,2,3\r\nB|12\r\nC|4,5,6\r\n");
    // "B|12" is dropped as too short, and the two remaining entries are reversed.
    EXPECT_THAT(*readMediaChipFile(mdc), ElementsAre(TMediaChip{"C", "4,5,6"}, TMediaChip{"A", "1,2,3"}));
}

TEST_F(MediaFileTest, MdcAndLsmLinesAsEntries) {
    const std::string long600(600, '7');
    const std::string han600 = [] {
        std::string s;
        for (int i = 0; i < 600; ++i) s += "中";
        return s;
    }();
    struct Case {
        std::string name;
        std::string text;
        TArrMediaChip entries;
    };
    // Names keep trailing spaces, and mdc text keeps later bars. Mdc text is cut to 500
    // characters, which is 1500 bytes for the Chinese text. In lsm lines the name sits between the
    // first two bars, and a field after the text is dropped. Lines without a name, or with too
    // short a text, are skipped. Extensions match in any case, and other extensions read as empty
    // lists.
    const Case cases[] = {
        {"a.MDC", "甲台 |0123,456,789\r\nno bar\r\n乙|1,2|3", {{"乙", "1,2|3"}, {"甲台 ", "0123,456,789"}}},
        {"a.mdc", "L|" + long600 + "\r\nH|" + han600, {{"H", han600.substr(0, 1500)}, {"L", long600.substr(0, 500)}}},
        // Two characters however many bytes they take.
        {"a.mdc", "短|中文\r\n长|中文字\r\n空|", {{"长", "中文字"}}},
        {"a.lsm", "K|甲|1,2,3|x\r\nK|乙|4,5,6\r\nK|0123,456,789:0-2:0-3\r\nK|丙|12|",
         {{"乙", "4,5,6"}, {"甲", "1,2,3"}}},
        {"a.LSM", "x|甲|147", {{"甲", "147"}}},
        {"a.txt", "A|1,2,3", {}},
        {"a.mdc.bak", "A|1,2,3", {}},
    };
    for (const auto& c : cases) {
        const auto read = readMediaChipFile(file(c.name, c.text));
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(*read, c.entries) << c.name << ": " << c.text.substr(0, 40);
    }
}

TEST_F(MediaFileTest, TooLargeOrMissingFilesAreNotRead) {
    const auto big = file("big.mdc", "A|1,2,3\r\n");
    // One byte over kUserFileLimit is enough for both readers to refuse the file.
    std::filesystem::resize_file(big, base::kUserFileLimit + 1);
    EXPECT_EQ(readMediaChipFile(big), std::nullopt);
    EXPECT_EQ(readMediaSourceLines(big), std::nullopt);
    EXPECT_EQ(readMediaChipFile(dir_ / "missing.mdc"), std::nullopt);
}

}  // namespace
}  // namespace cf::app
