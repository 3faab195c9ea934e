// codefilter-cli stats miss | follow | query on a 13-draw history imported
// into a fresh program folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/cli_home.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// Thirteen draws, issues 250101001 to 250101013, imported with importDraws. Each record reads like
// "250101001  512  2025-01-01" followed by CRLF.
class StatsCli : public CliHomeTest {
protected:
    StatsCli() {
        const char* results[] = {"512", "123", "534", "999", "888", "567", "012",
                                 "345", "111", "222", "333", "456", "789"};
        std::string records;
        for (int i = 0; i < 13; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "250101%03d  %s  2025-01-01\r\n", i + 1, results[i]);
            records += line;
        }
        importDraws(records);
    }

    // Uses EXPECT, not ASSERT, so a failed run still returns its lines for the comparisons that
    // follow.
    Lines lines(Lines args) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        return outputLines(result.out);
    }
};

TEST_F(StatsCli, MissListsEveryValueWithTheGridCells) {
    const auto out = lines({"stats", "miss", "百位单码", "--from", "250101001", "--to", "250101012"});
    // One row per hundreds digit, 0 to 9. Over draws 1 to 12, digit 5 leads 512, 534 and 567, so
    // it counts 3, and 3 / 12 = 25. Digit 0 leads only 012, giving 8.33, and digit 4 never leads,
    // so several of its cells are "-".
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[5], "5\t3\t25\t10\t15\t5\t9\t-4\t1\t4\t5\t2");
    EXPECT_EQ(out[4], "4\t0\t0\t10\t-10\t11\t9\t2\t-\t-\t11\t-");
    EXPECT_EQ(out[0], "0\t1\t8.33\t10\t-1.67\t4\t9\t-5\t6\t-2\t6\t-");
    // With fewer than 101 draws the default range is the whole history.
    EXPECT_EQ(lines({"stats", "miss", "百位单码"}),
              lines({"stats", "miss", "百位单码", "--from", "250101001", "--to", "250101013"}));
}

TEST_F(StatsCli, FollowListsTimesPerValuePair) {
    const auto out = lines({"stats", "follow", "百位单码", "--from", "250101001", "--to", "250101013"});
    // Row r, column k + 1 counts how often a draw with hundreds digit r is followed by one with
    // hundreds digit k.
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[5], "5\t1\t1\t0\t0\t0\t0\t0\t0\t0\t1");  // 512→123, 567→012, 534→999
    EXPECT_EQ(out[0], "0\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0");  // 012→345
}

TEST_F(StatsCli, QueryListsMatchingDrawsAndTheCaption) {
    const Lines range = {"--from", "250101001", "--to", "250101012"};
    Lines args = {"stats", "query", "--item", "和数值", "--values", "8,18"};
    args.insert(args.end(), range.begin(), range.end());
    // The third cell counts the draws since the previous match or the start: 0, 4 and 5. So the
    // caption gives 3 of 12 draws, 25.0%, an average of (0 + 4 + 5) / 3 = 3.00 and a maximum of 5.
    EXPECT_EQ(lines(args), (Lines{"250101-001\t512\t0\t123", "250101-006\t567\t4\t012", "250101-012\t456\t5\t789",
                                  "共统计：12期  符合条件：3期  所占比例25.0%    平均遗漏：3.00期  最大遗漏5期"}));
    args.insert(args.end(), {"--miss", "1-4"});
    EXPECT_EQ(lines(args).size(), 3u);

    const auto newest = lines({"stats", "query", "--item", "和数值", "--values", "99"});
    EXPECT_EQ(newest.front(), "250101-013\t789\t12\t");  // always listed, no next draw
    EXPECT_EQ(lines({"stats", "query", "--item", "和数值", "--values", "99", "--miss", "50-60"}),
              (Lines{"对不起!没有满足条件的数据。"}));
}

TEST_F(StatsCli, BadInputIsExplained) {
    const struct {
        Lines args;
        int status;
        const char* message;
    } cases[] = {
        {{"stats", "miss", "百位单码", "--from", "250101012", "--to", "250101001"}, 1, "起始期号大于截止期号"},
        {{"stats", "follow", "百位单码", "--from", "250101099"}, 1, "期号 250101-099 不在开奖数据中"},
        {{"stats", "query", "--miss", "5"}, 2, "MIN-MAX"},
        {{"stats", "query", "--miss", "0-101"}, 2, "0 to 100"},
        {{"stats", "query", "--item", "和数值"}, 2, "--values"},
    };
    // Range errors that depend on the data give status 1, and malformed option values give status
    // 2. Each message must appear in standard error.
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.status, c.status) << c.args[1] << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace cf::test
