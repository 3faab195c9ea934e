// End-to-end: the media filter kinds through codefilter-cli, with the kept
// codes a user works out by hand from the media.

#include <gtest/gtest.h>

#include "support/cli_runner.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// One filter text, the codes to filter, and the codes expected to stay.
struct KindRun {
    const char* filter;  // NAME=SETTINGS
    Lines codes;
    Lines kept;
};

// Extra arguments such as --total come before the codes. The status is an EXPECT, so the kept
// codes are returned even after a failed run.
Lines keptBy(const std::vector<std::string>& filterArgs, const Lines& codes) {
    Lines args = {"filter"};
    args.insert(args.end(), filterArgs.begin(), filterArgs.end());
    args.insert(args.end(), codes.begin(), codes.end());
    const auto result = runCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    return outputLines(result.out);
}

TEST(MediaKindsCli, EveryMediaKindFiltersByItsSettings) {
    // With positions 0123, 456 and 789, 147 hits all three while 100 and 555 hit one each. So K
    // with 0-2 keeps the last two, and D with the same range removes them. In 交集保留=1*3 the star
    // stands for any middle digit, so 134 and 203 are dropped.
    const KindRun runs[] = {
        // Hits on 0123,456,789: 147 three, 100 one, 555 one.
        {"超级媒体=K|0123,456,789:0-2:0-3", {"147", "100", "555"}, {"100", "555"}},
        {"超级媒体=E|0-1;S|0-1;K|0123,456,789:0-2:0-3", {"147", "100"}, {"147", "100"}},
        {"超级媒体=D|0123,456,789:0-2:0-3", {"147", "100"}, {"147"}},
        // Average hits on the two media: 147 3.00, 000 0.50, 100 1.00.
        {"平均命中=0.35-0.85;0123,456,789;147", {"147", "000", "100"}, {"000"}},
        // 147 hits the first media at all three positions, 000 none of them.
        {"超级分布=TJ:0123,456,789/147,258,369/|M3:0-0+0-1/|", {"147", "000"}, {"000"}},
        // Hits on A minus hits on B: 159 0, 000 1, 147 2, 123 -2.
        {"超级对比=MA|0123,456,789\\MB|147,258,369;MA|0123,456,789-MB|147,258,369:-1~1|-2~2",
         {"159", "000", "147", "123"},
         {"159", "000"}},
        {"交集保留=123", {"123", "124", "321"}, {"123"}},
        {"交集保留=1*3", {"103", "113", "193", "123", "203", "134"}, {"103", "113", "193", "123"}},
        {"交集滤除=0123,456,789", {"147", "148", "174"}, {"174"}},
    };
    for (const auto& run : runs) EXPECT_EQ(keptBy({"--filter", run.filter}, run.codes), run.kept) << run.filter;
}

// Both runs use --total 0-5 and differ only in the line's second range: 0-3 removes 100 and 2-3
// keeps it.
TEST(MediaKindsCli, ASuperFailureRemovesWhateverTheTotalTolerance) {
    EXPECT_EQ(keptBy({"--total", "0-5", "--filter", "超级媒体=D|0123,456,789:0-2:0-3"}, {"100", "147"}), Lines{"147"});
    EXPECT_EQ(keptBy({"--total", "0-5", "--filter", "超级媒体=D|0123,456,789:0-2:2-3"}, {"100", "147"}),
              (Lines{"100", "147"}))
        << "100 fails the line but not beyond its error range";
}

TEST(MediaKindsCli, KeepsTheCodesOfAnIntersectionFromAllCodes) {
    std::string all;
    // All 1000 codes come from stdin, and exactly the ten codes made of 1, any digit and 3 stay,
    // in ascending order.
    for (int n = 0; n < 1000; ++n) all += std::to_string(1000 + n).substr(1) + "\n";
    const auto run = runCli({"filter", "--filter", "交集保留=1*3"}, all);
    EXPECT_EQ(outputLines(run.out), (Lines{"103", "113", "123", "133", "143", "153", "163", "173", "183", "193"}));
}

// A 平均命中 setting with a range but no media is refused, and without --yes the run stops with status
// 1.
TEST(MediaKindsCli, AnAverageWithoutMediaAsksItsQuestion) {
    const auto run = runCli({"filter", "--filter", "平均命中=0.35-0.85", "147"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("平均命中 过滤条件设置错误，忽略并继续吗？"), std::string::npos) << run.err;
}

TEST(MediaKindsCli, ChecksShowHitsAndSuperFailures) {
    const auto run = runCli({"check", "147", "--filter",
                             "超级媒体=S|0-5;K|0123,456,789:0-2:0-3;K|0123,456,789:0-2:0-1;D|147:3-3:0-3", "--filter",
                             "超级对比=;A|0123,456,789-B|147,258,369:-1~1|-1~1", "--filter",
                             "平均命中=0.35-0.85;0123,456,789;147"});
    // For 147 every 超级媒体 line counts 3 hits. A failure shows 超错 with 2 or 错 with 1. The 平均命中 line
    // is printed with 媒体数据（略） in place of its media.
    EXPECT_EQ(outputLines(run.out), (Lines{
                                        "超级媒体\tK|0123,456,789:0-2:0-3\t3\t错\t1",
                                        "超级媒体\tK|0123,456,789:0-2:0-1\t3\t超错\t2",
                                        "超级媒体\tD|147:3-3:0-3\t3\t超错\t2",
                                        "超级对比\tA|0123,456,789-B|147,258,369:-1~1|-1~1\t2\t超错\t2",
                                        "平均命中\t媒体数据（略）:0.35-0.85\t3\t错\t1",
                                    }));
}

}  // namespace
}  // namespace cf::test
