// codefilter-cli assist range | tolerance | miss on an 8-draw history, worked
// out by hand. Per draw: result, 合值, 和数值, 奇数个数, 大数个数, 0路个数.
//   001 123  6  6  2 0 1     005 555  5 15  3 3 0
//   002 135  9  9  3 1 1     006 780  5 15  1 2 1
//   003 246  2 12  0 1 1     007 312  6  6  2 0 1
//   004 019  0 10  2 1 2     008 468  8 18  0 2 1

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_home.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// Returns the first list with the second appended; used to add --from and --to to a base command.
Lines joined(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class AssistCli : public CliHomeTest {
protected:
    void importHistory() {
        const char* results[] = {"123", "135", "246", "019", "555", "780", "312", "468"};
        std::string records;
        for (int i = 0; i < 8; ++i)
            records += "25010100" + std::to_string(i + 1) + "  " + results[i] + "  2025-01-01\r\n";
        importDraws(records);
    }

    void setRangeLength(int length) {
        // Replaces sschmx.ini in the home folder with a [SYSTEM] section that holds only
        // StatIssue, the default range length.
        writeBytes(home_ / "sschmx.ini", "[SYSTEM]\r\nStatIssue=" + std::to_string(length) + "\r\n");
    }

    // Runs the command, expects exit status 0 with stderr shown on failure, and returns the output
    // lines.
    Lines lines(const Lines& args) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        return outputLines(result.out);
    }
};

// The default range: every draw while the history is shorter than StatIssue.
// 合值跨度 compares with 000 before the first draw, and with the draw before
// the range when the range starts later.
TEST_F(AssistCli, RangeAssistantValuesAndStatistics) {
    importHistory();
    // Each value is the distance between a draw's 合值 and the one before: 6 from 000's 0 for 123,
    // |9−6|=3 for 135, |2−9|=7 for 246, and so on. The eight values sum to 26, and 26/8 gives the
    // average 3.25.
    EXPECT_EQ(lines({"assist", "range", "合值跨度"}),
              (Lines{"250101001\t123\t6", "250101002\t135\t3", "250101003\t246\t7", "250101004\t019\t2",
                     "250101005\t555\t5", "250101006\t780\t0", "250101007\t312\t1", "250101008\t468\t2",
                     "最小值\t0", "最大值\t7", "平均值\t3.25"}));
    // The bounds limit the rows and the statistics alike: 9, 12 and 10 average 31/3, printed with
    // two decimals as 10.33.
    EXPECT_EQ(lines({"assist", "range", "和数值", "--from", "250101002", "--to", "250101004"}),
              (Lines{"250101002\t135\t9", "250101003\t246\t12", "250101004\t019\t10", "最小值\t9", "最大值\t12",
                     "平均值\t10.33"}));
    // 遗传值 looks at the draw before: 135 keeps 1 and 3 of 123.
    EXPECT_EQ(lines({"assist", "range", "遗传值", "--filter-name", "常用过滤", "--to", "250101002"}),
              (Lines{"250101001\t123\t0", "250101002\t135\t2", "最小值\t0", "最大值\t2", "平均值\t1.00"}));
    setRangeLength(3);  // the lower bound three issues before the newest: 005
    // There are four rows, 005 to 008. Row 005 compares with 004's 合值 0 and gives 5, and the
    // values 5, 0, 1 and 2 average 2.00.
    EXPECT_EQ(lines({"assist", "range", "合值跨度"}),
              (Lines{"250101005\t555\t5", "250101006\t780\t0", "250101007\t312\t1", "250101008\t468\t2", "最小值\t0",
                     "最大值\t5", "平均值\t2.00"}));
}

// Each draw fails the conditions on which it repeats the draw before; the own
// tolerance line is no condition.
TEST_F(AssistCli, ToleranceAssistantCountsRepeatedConditions) {
    importHistory();
    // A draw counts each condition whose item has the same value as in the draw before. For
    // example, 003 246 repeats 002's 大数个数 1 and 0路个数 1 and counts 2, while 001 compares with 000
    // (奇 0, 大 0, 0路 3) and shares only 大数个数. The total of 7 over eight draws gives 0.88.
    const Lines counted = {"250101001\t123\t1", "250101002\t135\t1", "250101003\t246\t2", "250101004\t019\t1",
                           "250101005\t555\t0", "250101006\t780\t0", "250101007\t312\t1", "250101008\t468\t1",
                           "最小值\t0",         "最大值\t2",         "平均值\t0.88"};
    // The two settings differ in their values, in the K kind and in the E line, yet must give the
    // same counts and no message.
    for (const char* settings : {"个数过滤=D|奇数个数:0;D|大数个数:1;D|0路个数:2",
                                 "个数过滤=E|0-1;D|奇数个数:0;K|大数个数:1,2;D|0路个数:2"}) {
        const auto result = run({"assist", "tolerance", "--filter", settings});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(outputLines(result.out), counted) << settings;
        EXPECT_EQ(result.err, "") << settings;
    }
    // Conditions that never prepare: every draw counts 0, and the answer No is said once.
    const auto refused = run({"assist", "tolerance", "--filter", "个数过滤=D|不是指标:1", "--from", "250101006"});
    EXPECT_EQ(refused.status, 0) << refused.err;
    EXPECT_EQ(outputLines(refused.out), (Lines{"250101006\t780\t0", "250101007\t312\t0", "250101008\t468\t0",
                                               "最小值\t0", "最大值\t0", "平均值\t0.00"}));
    const std::string question = "过滤条件设置错误，忽略并继续吗？";
    ASSERT_NE(refused.err.find(question), std::string::npos) << refused.err;
    // Searching again past the first hit shows the question is asked once for the three draws, not
    // once per draw.
    EXPECT_EQ(refused.err.find(question, refused.err.find(question) + 1), std::string::npos) << refused.err;
}

// The filter keeps a result whose 奇数个数 is 1 or 3: 135, 555 and 780. The
// table ends before the last record of the history; the upper issue closes a run.
TEST_F(AssistCli, MissStatisticsTable) {
    importHistory();
    const Lines filter = {"assist", "miss", "--filter", "个数过滤=D|奇数个数:2;D|奇数个数:0"};
    // A row gives the issue, its result and the draws missed since the last row or the range
    // start, then the next draw's result, 和数值 and highest minus lowest digit. For example, 135 at
    // 002 follows one miss and is followed by 246, 12 and 6−2=4.
    EXPECT_EQ(lines(filter), (Lines{"250101002\t135\t1\t246\t12\t4", "250101005\t555\t2\t780\t15\t8",
                                    "250101006\t780\t0\t312\t6\t2", "统计期数\t8", "出现次数\t3", "最小遗漏\t0",
                                    "最大遗漏\t2", "当前遗漏\t0"}));
    // Here the upper issue 007 gets a row although 312 has two odd digits, with its miss of 0
    // counted from 006. The miss of 2 at 005 counts 003 and 004, and 统计期数 counts the five issues
    // 003 to 007.
    EXPECT_EQ(lines(joined(filter, {"--from", "250101003", "--to", "250101007"})),
              (Lines{"250101005\t555\t2\t780\t15\t8", "250101006\t780\t0\t312\t6\t2", "250101007\t312\t0\t468\t18\t4",
                     "统计期数\t5", "出现次数\t3", "最小遗漏\t0", "最大遗漏\t2", "当前遗漏\t0"}));
}

TEST_F(AssistCli, RefusalsAndUsageErrors) {
    importHistory();
    const Lines range = {"assist", "range", "和数值"};
    const Lines tolerance = {"assist", "tolerance", "--filter", "个数过滤=D|奇数个数:0"};
    const Lines miss = {"assist", "miss", "--filter", "个数过滤=D|奇数个数:2"};
    // Status 1 is a refusal with the program's own message and status 2 a usage error. Refused
    // cases: --from after --to, --from equal to --to, and --from at the newest issue. The total
    // line E|0-1 alone counts as no condition, and "25010100" is no issue although it is the
    // prefix of one. Every case prints nothing on stdout.
    const struct {
        Lines args;
        int status;
        const char* message;
    } cases[] = {
        {joined(range, {"--from", "250101005", "--to", "250101003"}), 1, "请设置比当前期号小的起始期号！！"},
        {joined(tolerance, {"--from", "250101004", "--to", "250101004"}), 1, "请设置比当前期号小的起始期号！！"},
        {joined(miss, {"--from", "250101008"}), 1, "请设置比当前期号小的起始期号！！"},
        {{"assist", "miss", "--filter", "个数过滤=D|不是指标:1"}, 1, "过滤条件设置错误，请重新输入过滤条件！"},
        {{"assist", "miss", "--filter", "个数过滤="}, 1, "过滤条件不能为空，请先设置过滤条件！"},
        {{"assist", "tolerance", "--filter", "个数过滤=E|0-1"}, 1, "请添加过滤条件!"},
        {joined(range, {"--from", "250101009"}), 2, "--from: \"250101009\" is not in the issue list"},
        {joined(miss, {"--to", "25010100"}), 2, "--to: \"25010100\" is not in the issue list"},
        {{"assist", "range", "百位数"}, 2, "is not an item of 过滤助手"},
        {{"assist", "tolerance", "--filter", "常用指标=D|和数值:1"}, 2, "builds no conditions for \"常用指标\""},
        {{"assist", "miss", "--filter", "个数过滤"}, 2, "expected NAME=SETTINGS"},
        {{"assist", "range"}, 2, "ITEM"},
        {{"assist", "tolerance"}, 2, "--filter"},
        {{"assist"}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.status, c.status) << c.message << '\n' << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "") << c.message;
    }
    // With --filter-name 常用指标 the item refused above is accepted, and 123 gives it the value 1.
    EXPECT_EQ(lines({"assist", "range", "百位数", "--filter-name", "常用指标", "--to", "250101001"}),
              (Lines{"250101001\t123\t1", "最小值\t1", "最大值\t1", "平均值\t1.00"}));
}

TEST_F(AssistCli, EmptyHistoryIsExplained) {
    // Without importHistory the home holds no draws, and each assistant refuses with status 1 and
    // the same message.
    for (const Lines& args : {Lines{"assist", "range", "和数值"},
                              Lines{"assist", "tolerance", "--filter", "个数过滤=D|奇数个数:0"},
                              Lines{"assist", "miss", "--filter", "个数过滤=D|奇数个数:2"}}) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 1) << args[1];
        EXPECT_NE(result.err.find("没有开奖数据，无法统计！"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "") << args[1];
    }
}

}  // namespace
}  // namespace cf::test
