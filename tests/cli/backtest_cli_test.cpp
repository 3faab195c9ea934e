// End-to-end: codefilter-cli backtest agrees, issue by issue, with
// `filter --issue X` run on the bet set, with history filters whose
// conditions change from issue to issue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/gbk_file.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

using Lines = std::vector<std::string>;

// A code must fail exactly one of the two, so the total range is judged too.
const Lines kFilters = {"--filter", "历史开奖=D|R|所有开奖:8;D|R|组选两码:3", "--filter",
                        "遗漏总值=K|YYY|数字遗漏总值:0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
                        "--total", "1-1"};

// Splits a line at tabs; std::getline yields no field after a trailing tab.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

class BacktestCli : public ::testing::Test {
protected:
    // Passed as --home to every run, so filter and backtest see the same imported draws.
    TempDir home_;
    std::string bets_;  // one code per line

    BacktestCli() {
        // 40 draws of one day with pseudo-random results, some repeated.
        std::string records;
        unsigned state = 7;
        for (int i = 1; i <= 40; ++i) {
            // A linear congruential step from a fixed seed, so the 40 results are the same on
            // every run.
            state = state * 1103515245u + 12345u;
            char line[64];
            // Issues divisible by five get results in 000..009, all of which the bet set holds, so
            // some drawn results are sure to be among the bets.
            const unsigned result = (state >> 16) % (i % 5 ? 1000 : 10);  // every fifth one 000..009
            // %03d keeps the issues 250101001 to 250101040 all nine digits long.
            std::snprintf(line, sizeof line, "250101%03d  %03u  2025-01-01\r\n", i, result);
            records += line;
        }
        writeBytes(home_ / "draws.txt", records);
        const auto imported = run({"draws", "import", (home_ / "draws.txt").string()});
        EXPECT_EQ(imported.status, 0) << imported.err;
        // Every third code from 000 to 999, made three digits by dropping the leading 1 of
        // 1000+code. The next loop adds 000..009, so 000, 003, 006 and 009 appear twice.
        for (int code = 0; code < 1000; code += 3) bets_ += std::to_string(1000 + code).substr(1) + "\n";
        for (int code = 0; code < 10; ++code) bets_ += std::string("00") + char('0' + code) + "\n";
        writeBytes(home_ / "bets.txt", bets_);
    }

    CliRun run(Lines args, const std::string& input = "") {
        args.insert(args.begin(), {"--home", home_.path().string()});
        return runCli(args, input);
    }
};

TEST_F(BacktestCli, AgreesIssueByIssueWithFilteringEachIssue) {
    Lines args = {"backtest", "--draws", "12", "--issue", "250101038", "--bets", (home_ / "bets.txt").string()};
    args.insert(args.end(), kFilters.begin(), kFilters.end());
    const auto backtest = run(args);
    ASSERT_EQ(backtest.status, 0) << backtest.err;
    const auto lines = outputLines(backtest.out);
    // Twelve issue rows come first, then the nine summary lines.
    ASSERT_EQ(lines.size(), 12u + 9u);

    std::set<std::string> keptCounts;
    int hits = 0;
    for (int i = 0; i < 12; ++i) {
        const auto fields = split(lines[i]);
        ASSERT_EQ(fields.size(), 4u) << lines[i];
        // With --issue 250101038 the twelve rows are 026 to 037, the draws before the selected
        // issue.
        EXPECT_EQ(fields[0], "2501010" + std::to_string(26 + i)) << "oldest first, up to the selected issue";
        // Each row is replayed as filter --issue on the same bets. Field 2 must be the kept count,
        // and field 3 is 1 exactly when the drawn result in field 1 is kept.
        Lines filter = {"filter", "--issue", fields[0]};
        filter.insert(filter.end(), kFilters.begin(), kFilters.end());
        const auto filtered = run(filter, bets_);
        ASSERT_EQ(filtered.status, 0) << filtered.err;
        const auto kept = outputLines(filtered.out);
        const bool hit = std::find(kept.begin(), kept.end(), fields[1]) != kept.end();
        EXPECT_EQ(fields[2], std::to_string(kept.size())) << lines[i];
        EXPECT_EQ(fields[3], hit ? "1" : "0") << lines[i];
        keptCounts.insert(fields[2]);
        hits += hit;
    }
    EXPECT_GT(keptCounts.size(), 1u) << "the filters must depend on the issue for this test to mean anything";
    EXPECT_GT(hits, 0);
    // A hit in every issue, or in none, would leave the hit count untested.
    EXPECT_LT(hits, 12);
    EXPECT_EQ(lines[12], "回测期数\t12");
    EXPECT_EQ(lines[13], "命中期数\t" + std::to_string(hits));
}

TEST_F(BacktestCli, SummaryLinesAndDefaults) {
    // A filter that keeps the 100 codes with hundreds digit 0.
    const auto r = run({"backtest", "--draws", "3", "--price", "3", "--prize", "900", "--filter",
                        "常用指标=D|百位数:1,2,3,4,5,6,7,8,9"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = outputLines(r.out);
    ASSERT_EQ(lines.size(), 3u + 9u);
    EXPECT_EQ(split(lines[2])[0], "250101040") << "no issue: the newest draws";
    EXPECT_EQ(split(lines[0])[2], "100") << "no bets: all 1000 codes";
    const Lines summaryLabels = {"回测期数", "命中期数", "命中率", "平均保留注数", "最多保留注数",
                                 "最长连续未中", "投入", "奖金", "盈亏"};
    for (std::size_t i = 0; i < summaryLabels.size(); ++i) EXPECT_EQ(split(lines[3 + i])[0], summaryLabels[i]);
    EXPECT_EQ(lines[3 + 3], "平均保留注数\t100.00");
    // 投入 is 3 draws × 100 kept codes × price 3 = 900.
    EXPECT_EQ(lines[3 + 6], "投入\t900");
}

TEST_F(BacktestCli, APlansBetSettingsGiveTheBetSet) {
    const auto plan = gbkFile(home_, "plan.3dp",
                              "[投注信息]\r\n投注期号=250101041\r\n[投注号码]\r\n第一位(百)=0\r\n"
                              "第二位(十)=01\r\n第三位(个)=0123456789\r\n[投注类型]\r\n类型=0\r\n"
                              "[过滤]\r\n常用指标=D|个位数:9\r\n");
    // The plan supplies both the bets, by position, and the filter, so neither --bets nor --filter
    // is given.
    const auto r = run({"backtest", "--draws", "2", "--plan", plan.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = outputLines(r.out);
    ASSERT_EQ(lines.size(), 2u + 9u);
    EXPECT_EQ(split(lines[0])[2], "18") << "0, 01, 0..9: 20 straight bets, 9 at the ones removed";
}

TEST_F(BacktestCli, RefusesWithoutFiltersOrDraws) {
    // With no filter the command refuses with status 1, and --draws 0 is a usage error with status
    // 2. Issue 001 has no draw before it, so there is nothing to test.
    EXPECT_EQ(run({"backtest", "--draws", "3"}).status, 1);
    EXPECT_EQ(run({"backtest", "--draws", "0", "--filter", "常用指标=D|百位数:1"}).status, 2);
    const auto before = run({"backtest", "--draws", "3", "--issue", "250101001", "--filter", "常用指标=D|百位数:1"});
    EXPECT_EQ(before.status, 1);
    EXPECT_NE(before.err.find("所选期号之前没有开奖数据"), std::string::npos) << before.err;
}

}  // namespace
}  // namespace cf::test
