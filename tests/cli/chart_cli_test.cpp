// codefilter-cli chart on a 40-draw history whose digits follow known cycles:
// 百位 (i − 1) mod 9 (never 9), 十位 always 5, 个位 7 for i mod 5 in {1, 2}
// and 3 otherwise, for draw i = 1 .. 40.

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

// Number of draws the fixture imports. By default the chart shows only the last 30 of them, draws
// 11 .. 40.
constexpr int kHistory = 40;

// The issue text is "250101" followed by the draw number padded to three digits, so draw 7 gives
// 250101007. The buffer holds those nine characters and the terminating zero.
std::string issueOf(int i) {
    char issue[16];
    std::snprintf(issue, sizeof issue, "250101%03d", i);
    return issue;
}

// Builds the draw's digits from the cycles in the heading. Draw 19 gives (19 − 1) mod 9 = 0, then
// 5, then 3 because 19 mod 5 = 4, so 053.
std::string codeOf(int i) {
    const int units = i % 5 == 1 || i % 5 == 2 ? 7 : 3;
    return std::to_string((i - 1) % 9) + "5" + std::to_string(units);
}

// Splits at every tab and keeps empty cells, so "a\t\tb" yields three cells and a line without
// tabs yields one.
Lines cellsOf(const std::string& line) {
    Lines cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

class ChartCli : public CliHomeTest {
protected:
    // Every record has the same date and CRLF line ends, and importDraws receives the whole text
    // at once, so each test starts with all 40 draws stored.
    ChartCli() {
        std::string records;
        for (int i = 1; i <= kHistory; ++i) records += issueOf(i) + "  " + codeOf(i) + "  2025-01-01\r\n";
        importDraws(records);
    }

    // Uses EXPECT rather than ASSERT, so a failed run still returns its lines and the caller's
    // checks show what came out.
    Lines lines(const Lines& args) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        return outputLines(result.out);
    }
};

// Every line must hold exactly two tab-separated cells, a positive chart number and its name, and
// chart 11 must come first.
TEST(ChartListCli, ListsEveryChartInTreeOrderWithoutFolders) {
    const auto result = runCli({"chart", "--list"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto out = outputLines(result.out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front(), "11\t常规走势");
    for (const auto& line : out) {
        const auto cells = cellsOf(line);
        ASSERT_EQ(cells.size(), 2u) << line;
        EXPECT_GT(std::stoi(cells[0]), 0) << line;
    }
}

// The statistics cells of a column of chart 11 (digit groups at 10, 20, 30),
// in the order 出现总次数, 最大遗漏值, 平均遗漏值, 当前遗漏值, 最大连出值.
TEST_F(ChartCli, StatisticsOfTheDefaultThirtyDraws) {
    const auto out = lines({"chart", "11"});
    ASSERT_EQ(out.size(), 5u);
    const Lines captions = {"出 现 总 次 数", "最 大 遗 漏 值", "平 均 遗 漏 值", "当 前 遗 漏 值", "最 大 连 出 值"};
    struct Case {
        int column;
        const char* what;
        Lines expected;
    };
    const Case cases[] = {
        {19, "百位 9 never hits", {"0", "30", "30", "30", "1"}},
        {10, "百位 0 every ninth draw", {"3", "8", "8", "3", "1"}},
        {25, "十位 5 in every draw", {"30", "1", "0", "0", "30"}},
        {37, "个位 7 in pairs", {"12", "3", "1", "3", "2"}},
        {33, "个位 3 in threes", {"18", "2", "0", "0", "3"}},
    };
    // Cell 0 holds the caption and cell k holds column k + 9, hence the index column − 9. Over
    // draws 11 .. 40, 百位 0 hits at draws 19, 28 and 37. That gives three hits, eight draws missed
    // before each hit, and three draws (38 .. 40) since the last one.
    for (std::size_t s = 0; s < out.size(); ++s) {
        const auto cells = cellsOf(out[s]);
        ASSERT_EQ(cells.size(), 51u) << out[s];  // the caption and columns 10 .. 59
        EXPECT_EQ(cells[0], captions[s]);
        for (const Case& c : cases)
            EXPECT_EQ(cells[static_cast<std::size_t>(c.column - 9)], c.expected[s]) << c.what << ", " << captions[s];
    }
}

TEST_F(ChartCli, RowsListTheBallsAndMissesOfEachDisplayedDraw) {
    const auto out = lines({"chart", "11", "--rows"});
    // One row per displayed draw, oldest first, is followed by the five statistics lines.
    ASSERT_EQ(out.size(), 30u + 5u);
    EXPECT_EQ(cellsOf(out.front())[0], issueOf(11));
    EXPECT_EQ(cellsOf(out[29])[0], issueOf(40));
    // Row cells are the issue, the code, then columns 10 .. 59, so column c sits at index c − 8.
    // 百位 9 shows 9 at draw 19, the ninth displayed draw, so misses count from draw 11 and not from
    // draw 1. 个位 7 last came at draw 17, since 17 mod 5 = 2.
    const auto row = cellsOf(out[8]);  // draw 19: 053
    ASSERT_EQ(row.size(), 2u + 50u);
    EXPECT_EQ(row[1], "053");
    EXPECT_EQ(row[2 + 0], "0");   // the ball of 百位 0
    EXPECT_EQ(row[2 + 9], "9");   // 百位 9: ninth miss
    EXPECT_EQ(row[2 + 15], "5");  // the ball of 十位 5
    EXPECT_EQ(row[2 + 23], "3");  // the ball of 个位 3
    EXPECT_EQ(row[2 + 27], "2");  // 个位 7 last came out two draws back
    // After the rows come the same statistics lines that chart 11 prints on its own.
    EXPECT_EQ(out[30], lines({"chart", "11"})[0]);
}

TEST_F(ChartCli, RangeOptionsChooseAndOrderTheRows) {
    const auto forward = lines({"chart", "11", "--rows", "--from", issueOf(21), "--to", issueOf(40)});
    const auto backward = lines({"chart", "11", "--rows", "--from", issueOf(40), "--to", issueOf(21)});
    ASSERT_EQ(forward.size(), 20u + 5u);
    ASSERT_EQ(backward.size(), forward.size());
    // Swapped bounds select the same 20 draws but list them newest first.
    for (std::size_t r = 0; r < 20; ++r) EXPECT_EQ(cellsOf(backward[r])[0], cellsOf(forward[19 - r])[0]);

    // Setting CodeStatIssue to 10 shrinks the default window to draws 31 .. 40.
    writeBytes(home_ / "sschmx.ini", "[SYSTEM]\r\nCodeStatIssue=10\r\n");
    const auto ten = lines({"chart", "11", "--rows"});
    ASSERT_EQ(ten.size(), 10u + 5u);
    EXPECT_EQ(cellsOf(ten.front())[0], issueOf(31));
}

TEST_F(ChartCli, RefusesWhatItCannotChart) {
    struct Case {
        Lines args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"chart", "11", "--span", "1"}, 1, "您的数据太少，必须要有30期以上的数据才能正常统计"},
        {{"chart", "11", "--source", "单期走势"}, 1, "您的数据太少"},
        {{"chart", "999"}, 2, "999"},
        {{"chart", "11", "--from", "250102001"}, 2, "250102001"},
        {{"chart", "11", "--to", "25010101"}, 2, "25010101"},
        {{"chart", "11", "--source", "试机号码走势"}, 2, "试机号码走势"},
        {{"chart"}, 2, "--list"},
    };
    // Status 1 marks a refusal for too little data and status 2 a bad argument. The message is
    // matched by substring, and in every case nothing reaches stdout.
    for (const Case& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.status, c.status) << c.args.back();
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

}  // namespace
}  // namespace cf::test
