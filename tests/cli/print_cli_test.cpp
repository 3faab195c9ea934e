// codefilter-cli print end to end: the listing of the bets on standard input,
// the layout from the options or the print dialog's saved choices, and the
// Excel sheet.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

std::string betsInput(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::string(3 - std::to_string(i).size(), '0') + std::to_string(i) + "\n";
    return text;
}

// The rows between "投注清单" and "<END>", as the bets on each ("" for an empty row).
Lines betRows(const std::string& out) {
    const Lines lines = outputLines(out);
    Lines rows;
    bool inList = false;
    for (std::size_t i = 0; i < lines.size() && lines[i] != "<END>"; ++i) {
        if (inList) rows.push_back(lines[i]);
        if (lines[i] == "投注清单") inList = true;
    }
    // After "投注清单" an empty line, before "<END>" an empty line.
    return Lines(rows.begin() + 1, rows.end() - 1);
}

TEST(PrintCli, TheListingHasTheHeaderOfTheOptionsAndTheBetsInTheChosenLayout) {
    const auto run = runCli({"print", "--columns", "8", "--spacing", "5", "--game", "福彩3D", "--issue", "2026340",
                             "--draw-date", "2026-12-06"},
                            betsInput(12));
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines lines = outputLines(run.out);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "         福彩3D衡码星投注处理结果");
    EXPECT_EQ(lines[3], "投注期号:2026340");
    EXPECT_EQ(lines[4], "开奖日期:2026-12-06");
    EXPECT_TRUE(std::regex_match(lines[5], std::regex("投注日期:\\d{4}-\\d{2}-\\d{2}")));
    EXPECT_EQ(lines[6], "投注数量:12");
    EXPECT_EQ(betRows(run.out), (Lines{"000     001     002     003     004     005     006     007     ",
                                       "008     009     010     011     "}));
}

TEST(PrintCli, LayoutsFromOptionsSavedChoicesAndDefaults) {
    TempDir home;
    writeBytes(home / "sschmx.ini", "[frmPrintSet]\r\ncbxCol=1\r\ncbxLines=0\r\n");
    struct Case {
        std::vector<std::string> args;
        std::size_t rows;
    };
    const Case cases[] = {
        {{"print"}, 13},                                                     // 80 bets: 8 to a line, blocks of 5
        {{"--home", home.path().string(), "print", "--settings"}, 81},       // 2 to a line, an empty row after each
        {{"--home", home.path().string(), "print", "--settings", "--columns", "8", "--spacing", "10"}, 12},
    };
    for (const auto& c : cases) {
        const auto run = runCli(c.args, betsInput(80));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(betRows(run.out).size(), c.rows) << c.args.back();
    }
}

TEST(PrintCli, XlsxWritesTheSheetAndBadInputIsRefused) {
    TempDir dir;
    const auto file = dir / "bets.xlsx";
    const auto run = runCli({"print", "--xlsx", file.string()}, "123\n456\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readBytes(file).substr(0, 2), "PK");

    EXPECT_EQ(runCli({"print"}, "12x\n").status, 2);
    EXPECT_NE(runCli({"print", "--columns", "10"}, "123\n").status, 0);
    EXPECT_EQ(runCli({"print", "--draw-date", "2026-13-01"}, "123\n").status, 2);
}

}  // namespace
}  // namespace cf::test
