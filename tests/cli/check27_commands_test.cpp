// End-to-end tests of tools check27.

#include <gtest/gtest.h>

#include "support/cli_runner.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// Bets come from stdin. The count on stderr is the number of kept bets even when --removed prints
// the others: one kept, two removed.
TEST(Check27Cli, PrintsTheKeptOrTheRemovedBets) {
    const std::string bets = "123\n124\n456\n";
    auto kept = runCli({"tools", "check27", "2:0-0"}, bets);
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(outputLines(kept.out), (Lines{"456"}));
    EXPECT_EQ(kept.err, "处理后总投注数为 1 注\n");

    auto removed = runCli({"tools", "check27", "2:0-0", "--removed"}, bets);
    EXPECT_EQ(outputLines(removed.out), (Lines{"123", "124"}));
    EXPECT_EQ(removed.err, "处理后总投注数为 1 注\n");

    // 123 fails one condition, which is tolerated; 124 and 153 fail both.
    auto tolerant = runCli({"tools", "check27", "E|0-1;2:0-0;1:0-0"}, "123\n124\n153\n");
    EXPECT_EQ(outputLines(tolerant.out), (Lines{"123"}));
}

TEST(Check27Cli, AllCodesKeepEachOtherWithTheFullRanges) {
    std::string all;
    // Takes the last three digits of 1000 + n, so n = 7 gives 007 and every code 000 .. 999
    // appears once.
    for (int n = 0; n < 1000; ++n) all += std::to_string(1000 + n).substr(1) + "\n";
    auto run = runCli({"tools", "check27", "E|0-0;2:27-27;1:243-243"}, all);
    EXPECT_EQ(outputLines(run.out).size(), 1000u);
    EXPECT_EQ(run.err, "处理后总投注数为 1000 注\n");
}

// An unknown setting, empty or missing settings, and a bet that is no code all end with usage
// status 2. Empty input is no error: it prints a notice and still prints the count of 0.
TEST(Check27Cli, RefusesBadSettingsAndInput) {
    EXPECT_EQ(runCli({"tools", "check27", "3:0-1"}, "123\n").status, 2);
    EXPECT_EQ(runCli({"tools", "check27", ""}, "123\n").status, 2);
    EXPECT_EQ(runCli({"tools", "check27", "2:0-0"}, "12x\n").status, 2);
    EXPECT_EQ(runCli({"tools", "check27"}, "123\n").status, 2);
    auto empty = runCli({"tools", "check27", "2:0-0"}, "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.err, "投注结果为空，请先进行投注操作！\n处理后总投注数为 0 注\n");
}

}  // namespace
}  // namespace cf::test
