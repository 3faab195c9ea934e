// End-to-end tests of the hit query command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

using cf::test::outputLines;
using cf::test::runCli;
using Lines = std::vector<std::string>;

TEST(HitsCli, ListsEveryWinnerInLineOrderThenTheSummary) {
    // Only the exact 123 wins 一等奖, so 321 does not. Winners are numbered by their input line
    // counted from 1, CRLF endings included, and the summary counts 2 wins worth 2000.
    const auto run = runCli({"hits", "123"}, "123\r\n321\n124\n223\n123\n112\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(outputLines(run.out), (Lines{"1\t123\t一等奖\t1000", "5\t123\t一等奖\t1000", "本次查询结果如下：", "",
                                           "一等奖  2 个，共 2000 元"}));
    EXPECT_EQ(run.err, "");
}

// A bet list with no winner prints a single notice and still exits 0.
TEST(HitsCli, SaysWhenNothingWonOrNothingWasBet) {
    const auto none = runCli({"hits", "112"}, "121\n211\n113\n");
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(outputLines(none.out), (Lines{"本次查询没有找到符合您的查询条件的投注！"}));

    // Empty input is status 1 with nothing on stdout.
    const auto empty = runCli({"hits", "123"}, "");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.out, "");
    EXPECT_NE(empty.err.find("投注结果为空，不能执行中奖查询操作！"), std::string::npos) << empty.err;

    // As in the bet file, the bets end at the first empty line.
    const auto afterBlank = runCli({"hits", "123"}, "\n123\n");
    EXPECT_EQ(afterBlank.status, 1);

    // A result with a non-digit is a usage error.
    EXPECT_EQ(runCli({"hits", "12x"}, "123\n").status, 2);
}

}  // namespace
