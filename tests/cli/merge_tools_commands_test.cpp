// codefilter-cli tools merge | analyze | random-select end to end: bet files
// and the working set on standard input, output, messages and exit status.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// What one run must produce: exit status, standard output as lines, and text that standard error
// must contain. An empty err matches any error output, since find of an empty string returns 0.
struct Expected {
    int status;
    Lines out;
    std::string err;  // a part of standard error
};

// Joins the arguments with single blanks to label a case, e.g. {"--min", "2"} gives "--min 2".
std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const auto& a : args) text += (text.empty() ? "" : " ") + a;
    return text;
}

// EXPECT rather than ASSERT lets all three checks report; standard error is appended so that a
// wrong status shows the program's message.
void expectRun(const CliRun& run, const Expected& e, const std::string& label) {
    EXPECT_EQ(run.status, e.status) << label << ": " << run.err;
    EXPECT_EQ(outputLines(run.out), e.out) << label;
    EXPECT_NE(run.err.find(e.err), std::string::npos) << label << ": " << run.err;
}

class MergeToolsCli : public ::testing::Test {
protected:
    TempDir dir_;
    std::string a_, b_;

    void SetUp() override {
        // The CRLF endings check that Windows-style bet files are read. The two files share only
        // 456, the bet that the --min 2 case keeps.
        writeBytes(dir_ / "a.3dc", "123\r\n456\r\n789\r\n");
        writeBytes(dir_ / "b.txt", "456\r\n000\r\n");
        a_ = (dir_ / "a.3dc").string();
        b_ = (dir_ / "b.txt").string();
    }
};

TEST_F(MergeToolsCli, MergeKeepsTheBetsInTheCountRange) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        Expected expected;
    };
    // E.g. --min 2 --max 9 on a_ plus input 789, 123 counts 123 and 789 twice and 456 once, so 456
    // drops. In the grid, each row holds a running number, the three digits spaced apart, and the
    // count, which is 2 for 456.
    const Case cases[] = {
        {{a_, b_}, "", {0, {"000", "123", "456", "789"}, ""}},
        {{"--min", "2", a_, b_}, "", {0, {"456"}, ""}},  // the shared bet exactly
        {{"--min", "2", "--max", "9", a_, "-"}, "789\n123\n", {0, {"123", "789"}, ""}},
        {{"--min", "3", "-", a_, "-"}, "789\n001\n", {0, {"789"}, ""}},  // "-" counts each time it is named
        {{"--min", "2", "-", "-"}, "789\n", {0, {"789"}, ""}},
        {{"--grid", a_, b_}, "", {0, {"1  0 0 0  1  ", "2  1 2 3  1  ", "3  4 5 6  2  ", "4  7 8 9  1  "}, ""}},
        {{"-"}, "123\n", {1, {}, "当前投注结果小于2注，无法进行合并处理！"}},
        {{(dir_ / "missing.3dc").string()}, "", {1, {}, "无法读取"}},
        {{"-"}, "12\n34\n", {2, {}, "not a three-digit code"}},
        {{}, "", {2, {}, "FILE"}},
    };
    // The last four cases are refusals: a single bet or an unreadable file gives status 1, and a
    // two-digit code or no file at all gives status 2.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"tools", "merge"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        expectRun(runCli(args, c.input), c.expected, joined(c.args));
    }
}

TEST_F(MergeToolsCli, AnalyzePrintsDigitCountsShapesAndAmount) {
    // --range 2-3 takes the second and third bets by position, 122 and 123. That gives hundreds
    // digit 1 twice, tens digit 2 twice, and units 2 and 3 once each; the two bets cost 4.
    const auto run = runCli({"tools", "analyze", "--range", "2-3"}, "111\n122\n123\n456\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = outputLines(run.out);
    // Thirty count lines, digits 0 to 9 for each of the three positions, then five summary lines.
    // So index 12 is the tens count of 2 and index 22 the units count of 2.
    ASSERT_EQ(lines.size(), 35u);
    EXPECT_EQ(lines[0], "百位号码出现次数\t0\t0");
    EXPECT_EQ(lines[1], "百位号码出现次数\t1\t2");
    EXPECT_EQ(lines[12], "十位号码出现次数\t2\t2");
    EXPECT_EQ(lines[22], "个位号码出现次数\t2\t1");
    EXPECT_EQ(lines[23], "个位号码出现次数\t3\t1");
    EXPECT_EQ(Lines(lines.begin() + 30, lines.end()),
              (Lines{"组六号码：1注", "组三号码：1注", "豹子号码：0注", "投注数量：2", "投注金额：4"}));
    const auto all = outputLines(runCli({"tools", "analyze"}, "111\n122\n123\n456\n").out);
    EXPECT_EQ(Lines(all.begin() + 30, all.end()),
              (Lines{"组六号码：2注", "组三号码：1注", "豹子号码：1注", "投注数量：4", "投注金额：8"}));
    // Each is refused with status 2: no dash, a start of 0, letters, and no end.
    for (const char* range : {"3", "0-2", "a-b", "2-"})
        EXPECT_EQ(runCli({"tools", "analyze", "--range", range}, "111\n").status, 2) << range;
}

TEST_F(MergeToolsCli, RandomSelectKeepsWhatTheAmountPaysFor) {
    const std::string sixBets = "101\n102\n103\n104\n105\n106\n";
    const std::string done = "经随机选注后注数为：3 注";
    struct Case {
        std::vector<std::string> args;
        Expected expected;
    };
    // A bet costs 2, so 6 pays for 3 bets and 7 also pays for 3. Odd keeps positions 1, 3 and 5,
    // even keeps 2, 4 and 6, and 2001 pays for all six.
    const Case cases[] = {
        {{"--amount", "6", "--scope", "odd"}, {0, {"101", "103", "105"}, done}},
        {{"--amount", "7", "--scope", "even"}, {0, {"102", "104", "106"}, done}},
        {{"--amount", "6"}, {0, {"101", "103", "105"}, done}},  // uniform: step 2
        {{"--amount", "2001"}, {0, {"101", "102", "103", "104", "105", "106"}, "注数为：6 注"}},
        {{"--amount", "12.5"}, {1, {}, "对不起，请正确设置投注金额！"}},
        {{"--amount", "-2"}, {1, {}, "对不起，请正确设置投注金额！"}},
        {{"--amount", "6", "--scope", "sideways"}, {2, {}, "--scope"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"tools", "random-select"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        expectRun(runCli(args, sixBets), c.expected, joined(c.args));
    }
}

TEST_F(MergeToolsCli, RandomScopeFollowsTheSeed) {
    const std::string sixBets = "101\n102\n103\n104\n105\n106\n";
    const auto first = runCli({"tools", "random-select", "--amount", "6", "--scope", "random", "--seed", "7"}, sixBets);
    const auto again = runCli({"tools", "random-select", "--amount", "6", "--scope", "random", "--seed", "7"}, sixBets);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    const auto kept = outputLines(first.out);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));  // the order of the bet set
    // Without a limit, fewer bets than there were.
    const auto unlimited = runCli({"tools", "random-select", "--seed", "7"}, sixBets);
    EXPECT_EQ(unlimited.status, 0);
    EXPECT_LT(outputLines(unlimited.out).size(), 6u);
}

}  // namespace
}  // namespace cf::test
