// codefilter-cli recommend on an 8-draw history. At issue 008 the usable
// draws are 001 to 007; the oldest, 123, has two odd digits and none of the
// cold digits 46789 (the seven draws before 008 hold 0 and 5 twice, 1, 2
// and 3 three times or more).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_home.h"
#include "support/cli_runner.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

class RecommendCli : public CliHomeTest {
protected:
    void SetUp() override {
        const char* results[] = {"123", "135", "246", "019", "555", "780", "312", "468"};
        std::string records;
        for (int i = 0; i < 8; ++i)
            records += "25010100" + std::to_string(i + 1) + "  " + results[i] + "  2025-01-01\r\n";
        importDraws(records);
    }
};

// The codes are the ones the filtering engine keeps under the same filters.
TEST_F(RecommendCli, ShowsTheGeneratedFiltersAndPrintsWhatTheyKeep) {
    const auto result =
        run({"recommend", "--issue", "250101008", "--basis", "冷温热优化", "--basis", "奇偶优化", "--show-lines"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Lines lines = outputLines(result.out);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2),
              (Lines{"个数过滤=D|奇数个数:2;", "历史个数=D|冷温热|1冷号个数:0;"}));
    const Lines codes(lines.begin() + 2, lines.end());

    std::string all;
    for (int n = 0; n < 1000; ++n) all += std::to_string(n + 1000).substr(1) + "\n";
    const auto filtered = runCli({"--home", home_.path().string(), "filter", "--issue", "250101008", "--filter-strict",
                                  "常规过滤=和数值:8-22;跨度值:1-8;码距值:4-14;遗传值:0-2;AC值:2-3;最小数:0-6;中间数:2-8;"
                                  "最大数:3-9;遗漏总值:1-20;",
                                  "--filter-strict", "历史开奖=D|R|所有开奖:100;D|R|差值两码:10", "--filter-strict",
                                  "个数过滤=D|奇数个数:2;", "--filter-strict", "历史个数=D|冷温热|1冷号个数:0;"},
                                 all);
    ASSERT_EQ(filtered.status, 0) << filtered.err;
    EXPECT_EQ(codes, outputLines(filtered.out));
    EXPECT_FALSE(codes.empty());

    const auto plain = run({"recommend", "--issue", "250101008", "--basis", "奇偶优化", "--basis", "冷温热优化"});
    EXPECT_EQ(outputLines(plain.out), codes);
}

TEST_F(RecommendCli, RefusesWithoutABasisAndRejectsUnknownOnes) {
    const auto none = run({"recommend", "--issue", "250101008"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "codefilter-cli: 至少要选择一个荐号依据\n");
    EXPECT_EQ(none.out, "");

    const auto unknown = run({"recommend", "--issue", "250101008", "--basis", "综合优化"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("综合优化"), std::string::npos);
}

}  // namespace
}  // namespace cf::test
