// End-to-end: codefilter-cli validate on typed codes, a bet file and past
// draws, and its agreement with filter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// Gives each test an empty program folder. run puts --home before the command so that the program
// reads and writes there.
class ValidateCli : public ::testing::Test {
protected:
    TempDir home_;

    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home_.path().string()});
        return runCli(args);
    }
    // Issues 250120001 to 250120030, ten minutes apart; some results repeat
    // within a few draws, so that a filter on recent draws removes them.
    void addDraws() {
        const char* results[] = {"123", "456", "789", "258", "147", "369", "123", "505", "616", "727",
                                 "838", "949", "505", "010", "121", "232", "343", "454", "121", "565",
                                 "676", "787", "898", "909", "676", "135", "246", "357", "135", "468"};
        for (int i = 1; i <= 30; ++i) {
            char issue[16], time[32];
            std::snprintf(issue, sizeof issue, "250120%03d", i);
            // Times follow 9 + i / 6 hours and i % 6 × 10 minutes, e.g. i = 1 gives 09:10, i = 6
            // gives 10:00 and i = 30 gives 14:00.
            std::snprintf(time, sizeof time, "2025-01-20 %02d:%02d:00", 9 + i / 6, i % 6 * 10);
            const auto r = run({"draws", "add", issue, results[i - 1], "--time", time});
            // ASSERT in this void helper only leaves the helper; the test goes on with the draws
            // added so far.
            ASSERT_EQ(r.status, 0) << r.err;
        }
    }
};

// Shared so that validate and filter see the same filters, including the strict one on recent
// draws.
const Lines kFilters = {"--filter", "常规过滤=和数值:6-21;跨度值:2-8;", "--filter-strict",
                        "历史开奖=D|R|所有开奖:8", "--total", "0-1"};

TEST_F(ValidateCli, PastDrawsAgreeWithFilterDrawByDraw) {
    addDraws();
    const std::string issue = "250120031";
    Lines args = {"validate", "--draws", "25", "--issue", issue};
    args.insert(args.end(), kFilters.begin(), kFilters.end());
    const auto validated = run(args);
    ASSERT_EQ(validated.status, 0) << validated.err;
    const auto lines = outputLines(validated.out);
    // 25 lines, newest first: 250120031 is the target issue, so the first checked draw is 030.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_TRUE(lines.front().starts_with("250120030-")) << lines.front();

    Lines filterArgs = {"filter", "--issue", issue};
    filterArgs.insert(filterArgs.end(), kFilters.begin(), kFilters.end());
    // Each line has the 9-digit issue, one separator, the code at offset 10, then a tab and the
    // verdict at offset 13. The same codes are passed to filter for the same issue.
    for (const auto& line : lines) filterArgs.push_back(line.substr(10, 3));
    const auto kept = outputLines(run(filterArgs).out);
    int removed = 0;
    for (const auto& line : lines) {
        const std::string code = line.substr(10, 3);
        const bool keeps = std::find(kept.begin(), kept.end(), code) != kept.end();
        // The length is the tab plus the verdict in UTF-8, two 3-byte characters, 7 bytes in all.
        EXPECT_EQ(line.substr(13, 1 + std::string("保留").size()), keeps ? "\t保留" : "\t滤除") << line;
        removed += keeps ? 0 : 1;
    }
    EXPECT_GT(removed, 0) << "the fixture should remove some draws";
    EXPECT_LT(removed, 25);
}

TEST_F(ValidateCli, CodesShowVerdictAndFailingFilters) {
    const auto r = runCli({"validate", "--filter", "常规过滤=和数值:10-17;跨度值:3-7;", "--filter",
                           "常用指标=D|和数值:12,13", "--total", "0-1", "147", "150", "456", "345"});
    ASSERT_EQ(r.status, 0) << r.err;
    // With --total 0-1, a code failing one filter group is still kept, as 147 and 150 are, while
    // 345 fails two and is removed. The third cell lists the failing groups, separated by commas.
    EXPECT_EQ(outputLines(r.out), (Lines{"147\t保留\t常用指标", "150\t保留\t常规过滤", "456\t保留\t常规过滤",
                                         "345\t滤除\t常规过滤,常用指标"}));
}

TEST_F(ValidateCli, ReportFileOfABetFile) {
    const auto bets = home_ / "bets.3d";
    writeBytes(bets, "147\r\n456\r\n");
    const auto report = home_ / "~FltCheck.htm";
    const auto r = runCli({"validate", "--bets", bets.string(), "--filter", "常规过滤=跨度值:3-7;", "--report",
                           report.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // A kept code has an empty third cell after its tab.
    EXPECT_EQ(outputLines(r.out), (Lines{"147\t保留\t", "456\t滤除\t常规过滤"}));
    const std::string page = base::gbkToUtf8(readBytes(report));
    EXPECT_NE(page.find("charset=gb2312"), std::string::npos);
    EXPECT_NE(page.find(">147</td>"), std::string::npos) << "bet files list every row";
    EXPECT_NE(page.find("<font color=\"red\">错</font>"), std::string::npos);

    // Typed codes list failing rows only unless --all.
    ASSERT_EQ(runCli({"validate", "--filter", "常规过滤=跨度值:3-7;", "--report", report.string(), "147"}).status, 0);
    // 147 has span 6, inside 3-7, so it passes, and a typed-code report without --all leaves it
    // out.
    EXPECT_EQ(base::gbkToUtf8(readBytes(report)).find(">147</td>"), std::string::npos);
    ASSERT_EQ(runCli({"validate", "--all", "--filter", "常规过滤=跨度值:3-7;", "--report", report.string(), "147"}).status,
              0);
    EXPECT_NE(base::gbkToUtf8(readBytes(report)).find(">147</td>"), std::string::npos);
}

TEST_F(ValidateCli, MistakesAreMessages) {
    const struct {
        Lines args;
        int status;
        const char* message;
    } cases[] = {
        {{"validate", "147"}, 1, "对不起，请先设置过滤条件！"},
        {{"validate", "--filter", "常用指标=D|不是指标", "147"}, 1, "过滤条件设置错误，过滤操作被取消！"},
        {{"validate", "--draws", "5", "--filter", "常规过滤=跨度值:3-7;"}, 2, "--issue"},
        {{"validate", "--filter", "常规过滤=跨度值:3-7;", "14"}, 2, "14"},
    };
    for (const auto& c : cases) {
        // Missing filters and an unknown indicator give status 1. --draws without --issue and a
        // two-digit code give status 2, with the message naming the option or the code.
        const auto r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace cf::test
