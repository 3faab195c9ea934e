/*
 * Runs the plan command with option strings and checks its rows, one per issue with seven
 * tab-separated cells: issue, multiple, this issue's cost, total cost so far, prize, prize minus
 * total cost, and that profit as a percentage of the total cost. The last row of each case shows
 * how one option changes the result. A plan that cannot reach its target prints the rows before
 * the failing issue, then a message, and exits with status 1. Arguments the command cannot use
 * give status 2, no rows and a message.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/text_file.h"
#include "support/cli_runner.h"

namespace {

struct PlanRun {
    int status;
    std::vector<std::string> lines;
    std::string err;
};

// Runs "codefilter-cli plan" with the blank-separated `args`.
PlanRun plan(const std::string& args) {
    // Splits on whitespace, so no argument can hold a blank; "--gain -100" passes -100 as its own
    // word.
    std::vector<std::string> argv{"plan"};
    std::istringstream words(args);
    for (std::string word; words >> word;) argv.push_back(word);
    const auto run = cf::test::runCli(argv);
    return {run.status, cf::base::splitLines(run.out), run.err};
}

TEST(PlanCli, PrintsOneIssuePerLineWithTheCellsSeparatedByTabs) {
    // Row 5 traced: 2 times 200 costs 400, and the total reaches 1200. The prize of 2 × 980 = 1960
    // leaves 760, and 760 / 1200 = 63.33%.
    const PlanRun run = plan("--issues 20 --play zx --mode 2");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.lines.size(), 20u);
    const std::vector<std::string> first11{
        "1\t1倍\t200元\t200元\t980元\t780元\t390.00%",     "2\t1倍\t200元\t400元\t980元\t580元\t145.00%",
        "3\t1倍\t200元\t600元\t980元\t380元\t63.33%",      "4\t1倍\t200元\t800元\t980元\t180元\t22.50%",
        "5\t2倍\t400元\t1200元\t1960元\t760元\t63.33%",    "6\t2倍\t400元\t1600元\t1960元\t360元\t22.50%",
        "7\t3倍\t600元\t2200元\t2940元\t740元\t33.64%",    "8\t3倍\t600元\t2800元\t2940元\t140元\t5.00%",
        "9\t4倍\t800元\t3600元\t3920元\t320元\t8.89%",     "10\t5倍\t1000元\t4600元\t4900元\t300元\t6.52%",
        "11\t7倍\t1400元\t6000元\t6860元\t860元\t14.33%",
    };
    EXPECT_EQ(std::vector(run.lines.begin(), run.lines.begin() + 11), first11);

    EXPECT_EQ(plan("--issues 2 --play z6 --mode 2").lines,
              (std::vector<std::string>{"1\t2倍\t200元\t200元\t320元\t120元\t60.00%",
                                        "2\t5倍\t500元\t700元\t800元\t100元\t14.29%"}));
    // Zero issues is no error: status 0, no rows and an empty standard error.
    const PlanRun none = plan("--issues 0 --play zx --mode 2");
    EXPECT_EQ(std::tuple(none.status, none.lines.size(), none.err), std::tuple(0, 0u, std::string()));
}

TEST(PlanCli, EachOptionReachesItsField) {
    struct Case {
        const char* args;
        const char* lastLine;
    };
    // With --gain 1000, one multiple would earn only 980 − 200 = 780, so the row takes 2 and earns
    // 1960 − 400 = 1560. With --top-issues 1, only issue 1 uses --first-yield, so issue 2 matches
    // the --mode 0 --yield 200 row. --top-issues 2 raises issue 2 to 15 times and 400.00%.
    const Case cases[] = {
        {"--issues 1 --play zx --mode 2 --start 5", "1\t5倍\t1000元\t1000元\t4900元\t3900元\t390.00%"},
        {"--issues 1 --play zx --mode 2 --bets 10 --prize 100", "1\t2倍\t40元\t40元\t200元\t160元\t400.00%"},
        {"--issues 1 --play zx --mode 2 --gain 1000", "1\t2倍\t400元\t400元\t1960元\t1560元\t390.00%"},
        {"--issues 2 --play z6 --mode 2 --gain -100", "2\t1倍\t100元\t200元\t160元\t-40元\t-20.00%"},
        {"--issues 2 --play z3 --mode 0 --yield 200", "2\t2倍\t120元\t180元\t640元\t460元\t255.56%"},
        {"--issues 2 --play z3 --mode 1 --top-issues 1 --first-yield 400 --later-yield 200",
         "2\t2倍\t120元\t180元\t640元\t460元\t255.56%"},
        {"--issues 2 --play z3 --mode 1 --top-issues 2 --first-yield 400 --later-yield 200",
         "2\t15倍\t900元\t960元\t4800元\t3840元\t400.00%"},
    };
    for (const Case& c : cases) {
        const PlanRun run = plan(c.args);
        EXPECT_EQ(run.status, 0) << c.args;
        // An empty output compares as "" instead of calling back() on an empty vector.
        EXPECT_EQ(run.lines.empty() ? "" : run.lines.back(), c.lastLine) << c.args;
    }
}

TEST(PlanCli, APlanThatDoesNotFitPrintsTheEarlierIssuesThenTheMessageAndExitsWith1) {
    PlanRun run = plan("--issues 20 --play zx --mode 2 --bets 1 --prize 3");
    EXPECT_EQ(run.status, 1);
    // The ninth row is the last that fits, at 656100 times and a 0.01% yield; nothing after it is
    // printed.
    ASSERT_EQ(run.lines.size(), 9u);
    EXPECT_EQ(run.lines.back(), "9\t656100倍\t1312200元\t1968200元\t1968300元\t100元\t0.01%");
    EXPECT_EQ(run.err, "codefilter-cli: 对不起，该方案不适合倍投！\n");

    run = plan("--issues 5 --play zx --mode 2 --prize 200");  // 200 yuan never beats 100 bets
    EXPECT_EQ(std::tuple(run.status, run.lines.size()), std::tuple(1, 0u));
}

TEST(PlanCli, InputItCannotUseIsRefusedWithAMessageAndStatus2) {
    struct Case {
        const char* args;
        const char* message;  // empty: the option parser's own
    };
    const Case cases[] = {
        {"--issues 5 --play zx --mode 2 --start 0", "起始倍数必须在1到1000000之间！"},
        {"--issues 5 --play z6 --mode 2 --bets 0", "投入注数必须在1到120之间！"},
        {"--issues 5 --play z3 --mode 2 --bets 91", "投入注数必须在1到90之间！"},
        {"--issues 5x --play zx --mode 2", "投入期数“5x”不是有效的整数！"},
        {"--issues 5 --play zx --mode 0 --yield ten", "全程收益率“ten”不是有效的整数！"},
        {"--issues 5 --play zq --mode 2", ""},
        {"--issues 5 --play zx --mode 3", ""},
        {"--issues 5 --play zx", ""},
    };
    for (const Case& c : cases) {
        const PlanRun run = plan(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_TRUE(run.lines.empty()) << c.args;
        // An empty message only requires some error text, the option parser's own. Otherwise the
        // whole line must match, with the program prefix and a newline.
        if (*c.message) EXPECT_EQ(run.err, std::string("codefilter-cli: ") + c.message + "\n");
        else EXPECT_FALSE(run.err.empty()) << c.args;
    }
}

}  // namespace
