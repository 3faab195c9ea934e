// End-to-end tests of media import.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gbk.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace {

using cf::test::outputLines;
using cf::test::runCli;
using Lines = std::vector<std::string>;

class MediaImportCli : public ::testing::Test {
protected:
    cf::test::TempDir dir_;

    // Converts the text to GBK before writing it, so each file holds GBK bytes. Returns the path
    // for the command line.
    std::string file(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        cf::test::writeBytes(path, cf::base::utf8ToGbk(text));
        return path.string();
    }
    // A path in the folder that the test never creates.
    std::string missing() const { return (dir_ / "无.txt").string(); }
};

TEST_F(MediaImportCli, PrintsTheLinesOfEachFileInTurn) {
    const auto bets = file("投注.txt", "123\r\n0123,456,789\r\n\r\n999\r\n");
    const auto lsm = file("媒体.lsm", "K|147,258,369:0-2:0-3\r\n");
    struct Case {
        Lines args;
        Lines out;
    };
    // 超级媒体 wraps each bet line in a K line with boxes 0-2:0-3, while .lsm lines pass as they are.
    // Reading the bets stops at the blank line, so 999 is lost. --del makes D lines and --boxes
    // replaces the boxes. 超级对比 prints its two entries in reverse file order.
    const Case cases[] = {
        {{"超级媒体", bets, lsm}, {"K|1,2,3:0-2:0-3", "K|0123,456,789:0-2:0-3", "K|147,258,369:0-2:0-3"}},
        {{"超级媒体", bets, "--del", "--boxes", "1-3:0-3"}, {"D|1,2,3:1-3:0-3", "D|0123,456,789:1-3:0-3"}},
        {{"超级分布", lsm, bets}, {"147,258,369", "123", "0123,456,789"}},
        {{"超级对比", file("a.mdc", "甲|1,2,3\r\n乙|4,5,6\r\n")}, {"乙|4,5,6", "甲|1,2,3"}},
        {{"交集保留", bets}, {"123", "0123,456,789"}},
    };
    for (const auto& c : cases) {
        Lines args = {"media", "import"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = runCli(args);
        EXPECT_EQ(run.status, 0) << c.args[0] << run.err;
        EXPECT_EQ(outputLines(run.out), c.out) << c.args[0];
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(MediaImportCli, AMissingFileEndsTheImportWithTheKindsMessage) {
    const auto bets = file("a.txt", "123\r\n");
    // The output holds only the first file's 123: the missing file ends the import, and the third
    // file is not read.
    const auto run = runCli({"media", "import", "超级分布", bets, missing(), bets});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(outputLines(run.out), Lines{"123"});
    EXPECT_NE(run.err.find("文件不存在。"), std::string::npos) << run.err;

    // 交集滤除 reports the missing file with its own wording.
    const auto chosen = runCli({"media", "import", "交集滤除", missing()});
    EXPECT_EQ(chosen.status, 1);
    EXPECT_NE(chosen.err.find("选择的文件不存在。"), std::string::npos) << chosen.err;
}

TEST_F(MediaImportCli, AFileThatCannotBeReadIsReportedAndTheNextOneRead) {
    const auto big = file("big.txt", "456\r\n");
    // 5 << 20 is 5,242,880 bytes, zero-filled past the original text. That file is reported, the
    // next one is still read, and the run ends with status 1.
    std::filesystem::resize_file(big, 5 << 20);
    const auto run = runCli({"media", "import", "超级分布", big, file("a.txt", "123\r\n")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(outputLines(run.out), Lines{"123"});
    EXPECT_NE(run.err.find("打开媒体文件时出现错误！"), std::string::npos) << run.err;
}

TEST_F(MediaImportCli, BadUsage) {
    const auto bets = file("a.txt", "123\r\n");
    // 常用指标 is no media kind, 超级媒体 needs a file, 0-4 is refused as a first box range, and a lone
    // 0-2 is refused as a box setting. Each ends with status 2 and empty stdout.
    for (const Lines& args : {Lines{"常用指标", bets}, Lines{"超级媒体"}, Lines{"超级媒体", bets, "--boxes", "0-4:0-3"},
                              Lines{"超级媒体", bets, "--boxes", "0-2"}}) {
        Lines full = {"media", "import"};
        full.insert(full.end(), args.begin(), args.end());
        const auto run = runCli(full);
        EXPECT_EQ(run.status, 2) << args.back() << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
