/*
 * Tests importMediaFile. It reads a GBK-encoded file and returns condition lines, a message and a
 * stop flag, and how it reads depends on the dialog kind and the file name. Bet files become K or
 * D lines with their characters comma-joined. Media files give either their lines or just their
 * code texts. ".mdc" files give named entries, and the intersection kinds take lines as they are.
 * hasMediaImport says which kinds import at all. supMediaCondition builds a media line from a flag
 * and four box values.
 */
#include "app/filter_dialogs/media_import.h"

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "base/text_file.h"
#include "support/gbk_file.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

using Lines = std::vector<std::string>;

// The blank line and "<END>" produce no lines in the expected results.
const std::string kBets = "123\r\n0123,456,789\r\n\r\n<END>\r\n";
const std::string kConditions = "K|0123,456,789:0-2:0-3\r\nD|147:1-3:0-3\r\n";

struct Case {
    std::string kind;
    std::string fileName;
    std::string text;
    MediaImportOptions options;
    Lines lines;
};

// Default options give a K line with bounds 0-2 and 0-3. kRemove gives a D line with bounds 1-1
// and 0-2 from its four boxes.
const MediaImportOptions kKeep;
const MediaImportOptions kRemove{true, {"1", "1", "0", "2"}};

class MediaImportTest : public ::testing::Test {
protected:
    test::TempDir dir_;

    // Writes the text GBK-encoded into the temporary folder.
    std::filesystem::path file(const std::string& name, const std::string& text) { return test::gbkFile(dir_, name, text); }
};

TEST_F(MediaImportTest, WhatEachKindTakesFromAFile) {
    // 超级媒体 with "其他.dat" keeps lines unchanged. 平均命中 strips ".lsm" lines to their code text only
    // when the extension is lowercase, and 超级对比 drops "B|12" and gives no lines for a non-".mdc"
    // file.
    const Case cases[] = {
        // 超级媒体: bet result files (".TXT", ".3DC" anywhere in the name, any case) become condition lines.
        {"超级媒体", "投注.txt", kBets, kKeep, {"K|1,2,3:0-2:0-3", "K|0123,456,789:0-2:0-3"}},
        {"超级媒体", "投注.3dc", "456\r\n", kRemove, {"D|4,5,6:1-1:0-2"}},
        {"超级媒体", "a.TXT.lsm", "1,2,3\r\n", kKeep, {"K|1,2,3:0-2:0-3"}},
        {"超级媒体", "媒体.lsm", kConditions, kRemove, {"K|0123,456,789:0-2:0-3", "D|147:1-3:0-3"}},
        {"超级媒体", "其他.dat", "1,2,3\r\n", kKeep, {"1,2,3"}},
        // Characters, not bytes, are joined.
        {"超级媒体", "a.txt", "1二3\r\n", kKeep, {"K|1,二,3:0-2:0-3"}},
        // 平均命中: media texts from a file whose extension is exactly ".lsm".
        {"平均命中", "a.lsm", kConditions, kKeep, {"0123,456,789", "147"}},
        {"平均命中", "a.LSM", kConditions, kKeep, {"K|0123,456,789:0-2:0-3", "D|147:1-3:0-3"}},
        {"平均命中", "a.txt", kBets, kKeep, {"123", "0123,456,789"}},
        // 超级分布: media texts when ".lsm" is anywhere in the name, in that case.
        {"超级分布", "a.lsm.txt", kConditions, kKeep, {"0123,456,789", "147"}},
        {"超级分布", "a.LSM", kConditions, kKeep, {"K|0123,456,789:0-2:0-3", "D|147:1-3:0-3"}},
        // 超级对比: the ".mdc" reader's entries, names trimmed.
        {"超级对比", "a.mdc", " 甲 |1,2,3\r\nB|12\r\n乙|4,5,6\r\n", kKeep, {"乙|4,5,6", "甲|1,2,3"}},
        {"超级对比", "a.txt", "甲|1,2,3\r\n", kKeep, {}},
        // 交集: the lines as they are.
        {"交集滤除", "a.txt", kBets, kKeep, {"123", "0123,456,789"}},
        {"交集保留", "a.lsm", kConditions, kRemove, {"K|0123,456,789:0-2:0-3", "D|147:1-3:0-3"}},
    };
    for (const auto& c : cases) {
        const auto imported = importMediaFile(c.kind, file(c.fileName, c.text), c.options);
        EXPECT_EQ(imported.lines, c.lines) << c.kind << " " << c.fileName;
        EXPECT_EQ(imported.message, "") << c.kind << " " << c.fileName;
    }
}

TEST_F(MediaImportTest, MissingFileEndsTheImportWithTheKindsMessage) {
    for (const std::string kind : {"超级媒体", "平均命中", "超级分布", "超级对比", "交集滤除", "交集保留"}) {
        const auto imported = importMediaFile(kind, dir_ / "missing.txt");
        // The intersection kinds use their own wording for a missing file.
        const bool intersection = kind.starts_with("交集");
        EXPECT_EQ(imported.message, intersection ? "选择的文件不存在。" : "文件不存在。") << kind;
        EXPECT_TRUE(imported.stop) << kind;
        EXPECT_TRUE(imported.lines.empty()) << kind;
    }
}

TEST_F(MediaImportTest, TooLargeFileIsAReadErrorThatLetsTheImportGoOn) {
    for (const std::string name : {"big.txt", "big.mdc"}) {
        const auto big = file(name, "123\r\n");
        // Grows the file one byte past kUserFileLimit; the kinds below report this as a read error
        // but do not stop the import.
        std::filesystem::resize_file(big, base::kUserFileLimit + 1);
        for (const std::string kind : {"超级分布", "超级对比"}) {
            const auto imported = importMediaFile(kind, big);
            EXPECT_TRUE(imported.message.starts_with("打开媒体文件时出现错误！\r\n")) << imported.message;
            EXPECT_NE(imported.message.find("过大"), std::string::npos) << imported.message;
            EXPECT_FALSE(imported.stop);
            EXPECT_TRUE(imported.lines.empty());
        }
    }
}

TEST_F(MediaImportTest, OnlyTheMediaKindsImport) {
    EXPECT_TRUE(hasMediaImport("交集保留"));
    EXPECT_FALSE(hasMediaImport("常用指标"));
    // A kind without media import gives no lines and no message.
    const auto imported = importMediaFile("常用指标", file("a.txt", "123\r\n"));
    EXPECT_TRUE(imported.lines.empty());
    EXPECT_EQ(imported.message, "");
}

TEST(SupMediaCondition, BuildsTheLineFromTheBoxes) {
    EXPECT_EQ(supMediaCondition(false, "1,2,3", {}), "K|1,2,3:0-2:0-3");
    // Trace: true gives D, and the boxes give bounds 1-3 and 0-3.
    EXPECT_EQ(supMediaCondition(true, "0123,456,789", {"1", "3", "0", "3"}), "D|0123,456,789:1-3:0-3");
}

}  // namespace
}  // namespace cf::app
