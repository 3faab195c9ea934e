// End-to-end tests of the number commands of codefilter-cli.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

using cf::test::CliRun;

// Runs the program with the given arguments and an empty standard input unless one is given.
CliRun run(const std::vector<std::string>& args, const std::string& input = "") {
    return cf::test::runCli(args, input);
}

// Counts newline characters, so a last line without a newline is not counted.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

struct OutputCase {
    std::vector<std::string> args;
    std::string input;
    std::string out;
};

// Codes come from the arguments or, when there are none, from standard input, one per line, with
// CRLF and blank lines skipped ("123\n456\r\n\n789\n" gives three sums). An unknown name still
// exits 0, printing -1 per code for indicators and an empty line for categories and features.
TEST(NumberCommands, PrintOneLinePerCode) {
    // The code after --ref is the reference, not a code to evaluate: "--ref 123 999 000" prints
    // two values.
    const OutputCase cases[] = {
        {{"indicator", "和数值", "123", "999", "000"}, "", "6\n27\n0\n"},
        {{"indicator", "和数值"}, "123\n456\r\n\n789\n", "6\n15\n24\n"},
        {{"indicator", "码距值", "900"}, "", "16\n"},
        {{"indicator", "没有这个指标", "123", "456"}, "", "-1\n-1\n"},
        {{"indicator", "合值跨度", "123"}, "", "-1\n"},
        {{"indicator", "合值跨度", "--ref", "123", "999", "000"}, "", "1\n6\n"},
        {{"indicator", "遗传值", "321", "--ref", "123"}, "", "3\n"},
        {{"category", "连号类型", "019", "109", "122"}, "", "乱序三连\n顺序三连\n组三两连\n"},
        {{"category", "没有这个类型", "123"}, "", "\n"},
        {{"feature", "奇偶特征", "123"}, "", "奇偶奇\n"},
        {{"feature", "上下平特征"}, "000\n159\n", "平平平\n下平上\n"},
        {{"feature", "没有这个特征", "123"}, "", "\n"},
        {{"ratio", "奇偶比例", "123", "000"}, "", "2：1\n0：3\n"},
        {{"ratio", "大中小比例", "795"}, "", "2：1：0\n"},
        {{"has", "组选二码", "12,34", "123", "436", "789"}, "", "1\n1\n0\n"},
        {{"has", "连号类型", "不连"}, "000\n123\n", "1\n0\n"},
        {{"has", "遗传值", "1", "145", "--ref", "123"}, "", "1\n"},
        {{"count", "和数值", "10"}, "", "63\n"},
        {{"count", "连号类型", "不连"}, "", "520\n"},
        {{"count", "组六4码", "0123"}, "", "24\n"},
        {{"values", "基本类型"}, "", "ABB\nABA\nBBA\nAAA\nABC\n"},
        {{"values", "奇偶比例"}, "", "0：3\n1：2\n2：1\n3：0\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args, c.input);
        // Even for unknown names, the run must succeed with nothing on standard error.
        EXPECT_EQ(r.status, 0) << c.args[0] << " " << c.args[1] << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.err, "");
    }
}

TEST(NumberCommands, ValueLists) {
    const CliRun numbers = run({"values", "号码值"});
    // Plain values print without zero padding, from 0 to 999, so there are 1000 lines.
    EXPECT_EQ(lineCount(numbers.out), 1000);
    EXPECT_TRUE(numbers.out.starts_with("0\n1\n2\n"));
    EXPECT_TRUE(numbers.out.ends_with("\n999\n"));

    EXPECT_TRUE(run({"values", "组选4码"}).out.starts_with("0123\n0124\n"));
    EXPECT_TRUE(run({"values", "奇偶特征"}).out.starts_with("奇奇奇\n奇奇偶\n"));
    // --numbered prefixes each value with its index from 0 and a colon, so 27 values run from 0 to
    // 26.
    const CliRun numbered = run({"values", "冷温热特征", "--numbered"});
    EXPECT_EQ(lineCount(numbered.out), 27);
    EXPECT_TRUE(numbered.out.starts_with("0:冷冷冷\n1:冷冷温\n"));
    EXPECT_TRUE(numbered.out.ends_with("26:热热热\n"));
}

TEST(NumberCommands, BadInputIsOneLineOnStandardErrorAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases{
        {"indicator", "和数值", "12"},
        {"indicator", "和数值", "1234"},
        {"category", "连号类型", "12a"},
        {"has", "和数值", "6", "abc"},
        {"indicator", "合值跨度", "--ref", "12", "123"},
        {"indicator", "合值跨度", "--ref", "", "123"},
        {"indicator"},
        {"count", "和数值"},
        {"no-such-command"},
        {"values", "和数值", "--no-such-option"},
    };
    for (const auto& args : cases) {
        const CliRun r = run(args);
        // Wrong code lengths, non-digits, missing arguments and unknown commands or options all
        // give status 2, empty output and exactly one line on standard error.
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_EQ(lineCount(r.err), 1) << args[0] << ": " << r.err;
    }
    // A bad code read from standard input after a good one still gives status 2, and the message
    // names the bad text.
    const CliRun fromInput = run({"indicator", "和数值"}, "123\nxyz\n");
    EXPECT_EQ(fromInput.status, 2);
    EXPECT_THAT(fromInput.err, ::testing::HasSubstr("xyz"));
}

TEST(NumberCommands, EveryCommandExplainsItself) {
    const CliRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const auto* command : {"indicator", "category", "feature", "ratio", "values", "has", "count"}) {
        // The top-level help must show each command followed by blanks and an upper-case letter.
        EXPECT_THAT(help.out, ::testing::ContainsRegex(std::string(command) + " +[A-Z]")) << command;
        const CliRun commandHelp = run({command, "--help"});
        EXPECT_EQ(commandHelp.status, 0) << command;
        EXPECT_THAT(commandHelp.out, ::testing::HasSubstr("Usage:")) << command;
    }
}

}  // namespace
