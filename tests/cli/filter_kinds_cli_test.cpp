// End-to-end: every "D|"/"K|" filter kind through codefilter-cli, with
// settings texts as a user would write them.

#include <gtest/gtest.h>

#include "support/cli_runner.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// One filter text, the codes passed on the command line, and the codes expected on stdout in their
// order.
struct KindRun {
    const char* filter;  // NAME=SETTINGS
    Lines codes;
    Lines kept;
};

TEST(FilterKindsCli, EveryKindFiltersByItsSettings) {
    // D removes codes whose value is listed and K keeps only those. For example, 余数过滤 removes 111
    // (sum 3, remainder 0) and keeps 112 (sum 4). With E|0-1 one failed line is tolerated: 001
    // fails both lines, 111 fails only the span line, and 357 fails neither.
    const KindRun runs[] = {
        {"单值排除=D|跨度值:5", {"050", "123"}, {"123"}},
        {"常用指标=D|和数值:0,1,2,25,26,27", {"000", "001", "555", "999"}, {"555"}},
        {"常用指标=E|0-1;D|和数值:0,1,2;K|跨度值:3,4,5", {"001", "111", "357"}, {"111", "357"}},
        {"个数过滤=K|奇数个数:1,2", {"135", "124", "246"}, {"124"}},
        {"振幅过滤=D|和数值:-3,3", {"009", "123"}, {"009", "123"}},  // no reference result: no line applies
        {"余数过滤=D|和数值/3:0", {"111", "112"}, {"112"}},
        {"比例过滤=K|DZX|1：1：1", {"730", "777"}, {"730"}},
        {"奇偶过滤=D|百位数:1;K|和数值:0", {"123", "224", "223"}, {"224"}},
        {"大小过滤=K|跨度值:1", {"050", "040"}, {"050"}},
        {"012路过滤=K|合值:0", {"111", "112"}, {"111"}},
        {"相对大小=D|最大数|H:9", {"912", "199", "999"}, {"199"}},
        {"特征过滤=K|奇偶特征:奇偶奇,偶奇偶", {"123", "214", "111"}, {"123", "214"}},
        {"数据类型=D|基本类型:AAA", {"111", "112"}, {"112"}},
        {"二码过滤=D|0:12,34", {"125", "345", "312"}, {"312"}},
        {"差值组合=K|LR/YYn:SUB=-1,1", {"120", "130"}, {"120"}},
        {"合值组合=D|YYY:SumEnd=0,5", {"000", "122", "123"}, {"123"}},
        {"加胆过滤=K|A:37", {"300", "124"}, {"300"}},
        {"加胆过滤=K|P:*5*", {"151", "115"}, {"151"}},
        {"匹配过滤=K|M:2,3|12345", {"123", "167"}, {"123"}},
        {"匹配过滤=K|M:3|123,456,789", {"147", "174"}, {"147"}},
    };
    for (const auto& run : runs) {
        Lines args = {"filter", "--filter", run.filter};
        args.insert(args.end(), run.codes.begin(), run.codes.end());
        const auto result = runCli(args);
        EXPECT_EQ(result.status, 0) << run.filter << "\n" << result.err;
        EXPECT_EQ(outputLines(result.out), run.kept) << run.filter;
    }
}

TEST(FilterKindsCli, FiltersAllCodesFromInput) {
    std::string all;
    // All codes 000 .. 999, zero-padded, are fed through stdin.
    for (int n = 0; n < 1000; ++n) all += std::to_string(1000 + n).substr(1) + "\n";
    const auto run = runCli({"filter", "--filter", "余数过滤=D|号码值/7:0"}, all);
    EXPECT_EQ(outputLines(run.out).size(), 857u) << "the 143 multiples of 7 removed";
}

// Without --yes the run stops at the question with status 1.
TEST(FilterKindsCli, AnUnreadableLineAsksItsQuestion) {
    // 豹子 is no text of 基本类型, whose leopard text is AAA.
    const auto run = runCli({"filter", "--filter", "数据类型=D|基本类型:豹子", "111"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("数据类型 过滤条件设置错误，忽略并继续吗？"), std::string::npos) << run.err;
}

TEST(FilterKindsCli, ChecksShowEachLinesValue) {
    const auto run =
        runCli({"check", "821", "--filter", "二码过滤=D|3:12;K|0:82", "--filter", "相对大小=K|中间数|T:2"});
    // Each line gives the filter name, the settings line, its value for 821, 对 or 错, and a last
    // column that is 0 beside 对 and 1 beside 错.
    EXPECT_EQ(outputLines(run.out),
              (Lines{"二码过滤\tD|3:12\t存在\t错\t1", "二码过滤\tK|0:82\t存在\t对\t0", "相对大小\tK|中间数|T:2\tT:2\t对\t0"}));
}

}  // namespace
}  // namespace cf::test
