// End-to-end tests of draws, update and --issue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/feed_server.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace {

using cf::test::outputLines;
using cf::test::runCli;
using Lines = std::vector<std::string>;

class DrawCli : public ::testing::Test {
protected:
    cf::test::TempDir home_;

    // Each run gets the test's own temporary program folder through --home. args is a copy, so the
    // caller's vector is untouched.
    cf::test::CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home_.path().string()});
        return runCli(args);
    }
    // An ASSERT inside this void helper ends only the helper, so a failed add is reported and the
    // test goes on.
    void add(const std::string& issue, const std::string& result, const std::string& time) {
        const auto r = run({"draws", "add", issue, result, "--time", time});
        ASSERT_EQ(r.status, 0) << r.err;
    }
};

TEST(ProgramFolderCli, AFolderThatCannotBeUsedIsAClearMessage) {
    // A path that is a device file and an empty path are both refused with status 2 and the same
    // message.
    for (const char* home : {"/dev/null", ""}) {
        auto run = runCli({"--home", home, "draws", "list"});
        EXPECT_EQ(run.status, 2) << home;
        EXPECT_NE(run.err.find("无法使用程序文件夹"), std::string::npos) << run.err;
    }
}

TEST_F(DrawCli, AddListDeleteClear) {
    add("250120001", "123", "2025-01-20 09:08:00");
    add("250120002", "456", "2025-01-20 09:18:00");
    add("250120003", "789", "2025-01-20 09:28:00");
    // Draws are listed newest issue first, with fields separated by two spaces. --limit keeps that
    // many from the top.
    EXPECT_EQ(outputLines(run({"draws", "list"}).out),
              (Lines{"250120003  789  2025-01-20 09:28:00", "250120002  456  2025-01-20 09:18:00",
                     "250120001  123  2025-01-20 09:08:00"}));
    EXPECT_EQ(outputLines(run({"draws", "list", "--limit", "1"}).out), (Lines{"250120003  789  2025-01-20 09:28:00"}));

    // Re-adding an existing issue fails with status 1, while an unreadable time is a usage error
    // with status 2.
    const auto twice = run({"draws", "add", "250120001", "000", "--time", "2025-01-20 09:08:00"});
    EXPECT_EQ(twice.status, 1);
    EXPECT_NE(twice.err.find("对不起，彩票期号信息添加失败！"), std::string::npos);
    EXPECT_EQ(run({"draws", "add", "250120009", "000", "--time", "tomorrow"}).status, 2);

    // A second delete of the same issue fails because the issue is already gone.
    EXPECT_EQ(run({"draws", "delete", "250120002"}).status, 0);
    EXPECT_EQ(run({"draws", "delete", "250120002"}).status, 1);
    // Without --yes, clear only prints its question and exits 1, and both remaining draws survive.
    const auto asked = run({"draws", "clear"});
    EXPECT_EQ(asked.status, 1);
    EXPECT_NE(asked.err.find("确实要删除 [江西时时彩] 全部彩票期号和开奖数据吗？"), std::string::npos);
    EXPECT_EQ(outputLines(run({"draws", "list"}).out).size(), 2u);
    EXPECT_EQ(run({"draws", "clear", "--yes"}).status, 0);
    EXPECT_EQ(run({"draws", "list"}).out, "");
}

TEST_F(DrawCli, ExportImportRoundTrip) {
    add("250120002", "456", "2025-01-20 09:18:00");
    add("250120001", "123", "2025-01-20 09:08:00");
    const std::string file = (home_ / "records.txt").string();
    // Importing right after the export adds nothing, because both issues already exist. After
    // clear both come back, but with the time of day as 00:00:00.
    EXPECT_EQ(run({"draws", "export", file}).out, "开奖记录导出完毕，本次共成功保存 2 条记录！\n");
    EXPECT_EQ(run({"draws", "import", file}).out, "开奖记录导入完毕，本次共成功导入 0 条记录！\n");
    ASSERT_EQ(run({"draws", "clear", "--yes"}).status, 0);
    EXPECT_EQ(run({"draws", "import", file}).out, "开奖记录导入完毕，本次共成功导入 2 条记录！\n");
    EXPECT_EQ(outputLines(run({"draws", "list"}).out),
              (Lines{"250120002  456  2025-01-20 00:00:00", "250120001  123  2025-01-20 00:00:00"}));
}

// Malformed draws never reach the history the filters read.
TEST_F(DrawCli, MalformedDrawsAreRefusedWithTheirLine) {
    // Each pair is refused with status 2 before anything is stored, so the list stays empty. The
    // 100000-digit result is cut to ten characters in the failure text.
    const struct {
        const char* issue;
        std::string result;
    } bad[] = {{"250120001", "abcdefgh"}, {"250120001", "9"}, {"250120001", "-12"},
               {"250120001", std::string(100000, '7')}, {"../../x", "123"}, {"250121001", "123"}};
    for (const auto& b : bad) {
        const auto r = run({"draws", "add", b.issue, b.result, "--time", "2025-01-20 09:08:00"});
        EXPECT_EQ(r.status, 2) << b.issue << " " << b.result.substr(0, 10);
        EXPECT_NE(r.err.find("对不起"), std::string::npos) << r.err.substr(0, 200);
    }
    EXPECT_EQ(run({"draws", "list"}).out, "");

    const auto file = home_ / "records.txt";
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero bytes in the string. Splitting the literal after each
    // \0 stops the following digits being read as part of an octal escape. After the header, only
    // 250120001 and 250120003 are well formed.
    cf::test::writeBytes(file, "[江西时时彩]\r\n250120001  123  2025-01-20\r\n../../x  456  2025-01-20\r\n"
                               "250120002  12a  2025-01-20\r\n250120003  789  2025-01-20\r\n"
                               "2501200\0""04  1\0""2  2025-01-20\r\n\xff\xfe\x81  \x80\x80  2025-01-20\r\n"s);
    // Two records are imported and four rejected. The first rejected one, ../../x, is the file's
    // third line when the header is counted. The first output line ends in CRLF and the second in
    // LF.
    EXPECT_EQ(run({"draws", "import", file.string()}).out,
              "开奖记录导入完毕，本次共成功导入 2 条记录！\r\n另有 4 行期号或开奖结果格式不正确，未导入（第一处在第 3 行）。\n");
}

// --issue takes the reference draws from the database, and for 250120003 the draw before is 456.
// The outputs agree with counting the digits a code shares with it: 465 gives 3 and 123 gives 0.
// So the strict 遗传值 0-0 filter drops 456 and keeps 789.
TEST_F(DrawCli, IssueOptionTakesTheHistoryOfTheDatabase) {
    add("250120001", "123", "2025-01-20 09:08:00");
    add("250120002", "456", "2025-01-20 09:18:00");
    EXPECT_EQ(run({"indicator", "遗传值", "--issue", "250120003", "465", "123"}).out, "3\n0\n");
    EXPECT_EQ(run({"indicator", "遗漏总值", "--issue", "250120003", "159"}).out, "3\n");  // 1 + 0 + 2
    EXPECT_EQ(run({"feature", "邻孤传特征", "--issue", "250120002", "145"}).out, "传邻孤\n");
    EXPECT_EQ(run({"has", "复隔中特征", "复复中", "--issue", "250120002", "115"}).out, "1\n");
    EXPECT_EQ(run({"filter", "--filter-strict", "常规过滤=遗传值:0-0;", "--issue", "250120003", "456", "789"}).out,
              "789\n");
    // An issue of 1 together with --ref is a usage error.
    EXPECT_EQ(run({"indicator", "遗传值", "--issue", "1", "--ref", "123", "123"}).status, 2);
}

TEST_F(DrawCli, UpdateFromTheServer) {
    cf::test::writeBytes(home_ / "sschmx.ini", "[frmConfig]\r\nrdbNotUseProxy=1\r\n");
    cf::test::FeedServer server;
    // Only day 20250120 is served, so the run up to 20250121 reports that day as failed. It still
    // prints its closing line and exits 1.
    server.serveDay("20250120", cf::test::feedDocument({{"250120001", "12345", "2025-01-20", "09:08"}}));
    const auto ok = run({"update", "--from", "2025-01-20", "--to", "2025-01-20", "--server", server.base()});
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(outputLines(ok.out), (Lines{"250120001期数据更新成功！", "数据更新完毕，欢迎使用！"}));
    const auto failed =
        run({"update", "--from", "2025-01-20", "--to", "2025-01-21", "--server", server.base(), "--keep", "1"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(outputLines(failed.out),
              (Lines{"250120001期数据更新成功！", "更新20250121数据出现错误，更新失败！", "数据更新完毕，欢迎使用！"}));
    // Without --server, the run fails with status 1 and names ServerBase in its error.
    const auto none = run({"update", "--from", "2025-01-20", "--to", "2025-01-20"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("ServerBase"), std::string::npos);
    // A date without dashes is a usage error.
    EXPECT_EQ(run({"update", "--from", "20250120", "--to", "2025-01-20"}).status, 2);
}

}  // namespace
