// End-to-end: the history filter kinds through codefilter-cli without a draw
// database: the kinds that judge a code alone filter, the kinds that need the
// history refuse their settings and the run asks whether to go on.

#include <gtest/gtest.h>

#include "support/cli_runner.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// The codes a successful run with `filter` (NAME=SETTINGS) keeps.
Lines keptBy(const std::string& filter, const Lines& codes) {
    // The status is checked with EXPECT, so the output is returned even after a failed run and the
    // caller's comparison shows it.
    Lines args = {"filter", "--filter", filter};
    args.insert(args.end(), codes.begin(), codes.end());
    const auto run = runCli(args);
    EXPECT_EQ(run.status, 0) << filter << "\n" << run.err;
    return outputLines(run.out);
}

TEST(HistoryKindsCli, KindsWithoutHistoryFilterBySettings) {
    // 号码遗传 takes its reference 123 from the settings, so no database is needed. The kept codes
    // agree with counting same-position digits shared with 123: 123 has 3, 124 has 2, 321 has 1
    // and 456 has 0. So D with 2,3 drops the first two.
    EXPECT_EQ(keptBy("号码遗传=D|123|同位遗传号码:2,3", {"123", "124", "321", "456"}), (Lines{"321", "456"}));
    EXPECT_EQ(keptBy("号码遗传=K|123|数字遗传号码:0", {"456", "401"}), (Lines{"456"}));
    EXPECT_EQ(keptBy("3D变换=D|H|2D:00,11", {"000", "010", "123", "456"}), (Lines{"123", "456"}));
    EXPECT_EQ(keptBy("3D变换=E|1-1;K|H|1D:8;K|C|1D:0", {"123", "000", "190"}), (Lines{"000"}))
        << "exactly one line failed";
    EXPECT_EQ(keptBy("号码生克=K|A1:5SB3:0,5", {"510", "512", "612"}), (Lines{"510", "612"}));
}

TEST(HistoryKindsCli, KindsNeedingTheHistoryAskTheirQuestion) {
    // Without --yes the answer is recorded as 否 and the filter run is cancelled with status 1.
    // With --yes the refused filter is skipped and both codes stay.
    for (const std::string filter : {"历史开奖=D|R|所有开奖:10", "历史个数=D|冷温热|3热号个数:3",
                                     "遗漏总值=K|YYY|数字遗漏总值:5,6,7,8,9,10", "邻期组合=D|邻期位和|百位:9"}) {
        // The filter name is the text before '=', the part the question quotes.
        const std::string name = filter.substr(0, filter.find('='));
        const auto stopped = runCli({"filter", "--filter", filter, "123", "456"});
        EXPECT_EQ(stopped.status, 1) << filter;
        EXPECT_NE(stopped.err.find(name + " 过滤条件设置错误，忽略并继续吗？ 否"), std::string::npos) << stopped.err;
        EXPECT_NE(stopped.err.find("过滤条件设置错误，过滤操作被取消！"), std::string::npos) << stopped.err;

        const auto goneOn = runCli({"filter", "--yes", "--filter", filter, "123", "456"});
        EXPECT_EQ(goneOn.status, 0) << filter << "\n" << goneOn.err;
        EXPECT_EQ(outputLines(goneOn.out), (Lines{"123", "456"})) << filter << ": a refused filter removes nothing";
    }
}

// A settings line the kind cannot read asks the same question, and with no --yes the run stops
// with status 1.
TEST(HistoryKindsCli, AnUnreadableLineAsksItsQuestion) {
    const auto run = runCli({"filter", "--filter", "3D变换=D|H|2D:7", "123"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("3D变换 过滤条件设置错误，忽略并继续吗？"), std::string::npos) << run.err;
}

TEST(HistoryKindsCli, ChecksShowEachLinesValue) {
    const auto run = runCli({"check", "612", "--filter", "3D变换=K|H|2D:35;D|C|1D:5", "--filter",
                             "号码生克=K|A1:5SB3:0,5;D|A1:6SB2:1", "--filter", "号码遗传=K|123|同位遗传号码:3"});
    // (空) stands for an empty value. For 612 the 号码遗传 value 0 fits no same-position digit shared
    // with 123, and the last column is 1 beside each 错.
    EXPECT_EQ(outputLines(run.out), (Lines{
                                        "3D变换\tK|H|2D:35\t73\t错\t1",
                                        "3D变换\tD|C|1D:5\t4\t对\t0",
                                        "号码生克\tK|A1:5SB3:0,5\t(空)\t对\t0",
                                        "号码生克\tD|A1:6SB2:1\t符合\t错\t1",
                                        "号码遗传\tK|123|同位遗传号码:3\t0\t错\t1",
                                    }));
}

}  // namespace
}  // namespace cf::test
