// The query statistics over a hand-checked history of 13 draws: the range
// check, the miss columns with their rounding and "-" rules, the filters, the
// follow counts, the common query with its caption, and the text export.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "analysis/common_query.h"
#include "analysis/follow_stats.h"
#include "analysis/miss_stats.h"
#include "analysis/stats_format.h"
#include "analysis/stats_items.h"
#include "analysis/stats_range.h"
#include "analysis/stats_text_export.h"
#include "core/bets/bet_file.h"
#include "core/number/value_test.h"

namespace cf::analysis {
namespace {

// Issues 70101001 .. 70101013 (display 70101-001 ..).
std::vector<number::Draw> history() {
    // Results of draws 1 to 13, oldest first; the loop pairs each with issue 70101nnn and leaves
    // the two remaining Draw fields empty.
    const char* results[] = {"512", "123", "534", "999", "888", "567", "012",
                             "345", "111", "222", "333", "456", "789"};
    std::vector<number::Draw> draws;
    for (int i = 0; i < 13; ++i) {
        char issue[16];
        std::snprintf(issue, sizeof issue, "70101%03d", i + 1);
        draws.push_back({issue, results[i], "", ""});
    }
    return draws;
}

// Builds the same issue text as history, so tests name a draw by its position; numbers past 13,
// such as 99, give issues absent from the data.
std::string issue(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "70101%03d", n);
    return text;
}

class QueryStats : public ::testing::Test {
protected:
    // Builds a scope from the fixture's draws; a failed status is recorded but the scope is still
    // returned, so the test goes on.
    StatsScope scope(int from, int to) {
        auto made = makeScope(draws, {issue(from), issue(to)});
        EXPECT_TRUE(made.status.ok()) << made.status.message();
        return made.scope;
    }
    // Finds the row for value v; when none exists it records a failure and returns the first row,
    // which needs counts.values to be non-empty.
    const TMissQuery& value(const MissCounts& counts, const std::string& v) {
        for (const auto& q : counts.values)
            if (q.Value == v) return q;
        ADD_FAILURE() << "no value " << v;
        return counts.values.front();
    }
    std::vector<number::Draw> draws = history();
};

// An empty draw list, a lower bound above the upper, and an unknown issue at either end each give
// their own message, with the issue displayed as 70101-099; scope.last is the zero-based position
// of the upper bound, so issue 12 is index 11.
TEST_F(QueryStats, RangeChecksAndDefaults) {
    EXPECT_EQ(makeScope({}, {}).status.message(), kRangeNoDraws);
    EXPECT_EQ(makeScope(draws, {issue(5), issue(4)}).status.message(), kRangeMinAboveMax);
    EXPECT_EQ(makeScope(draws, {issue(99), issue(4)}).status.message(), "期号 70101-099 不在开奖数据中，请重新选择！");
    EXPECT_EQ(makeScope(draws, {issue(1), "80101001"}).status.message(), "期号 80101-001 不在开奖数据中，请重新选择！");
    const auto ok = makeScope(draws, {issue(2), issue(12)});
    ASSERT_TRUE(ok.status.ok());
    EXPECT_EQ(ok.scope.last, 11u);

    // rangeIssues lists from the given issue down to the oldest, so issue 10 yields 10 entries and
    // an empty start yields all 13; defaultRange spans all 10 here, but with 1150 down to 1001 it
    // starts at the 101st newest, 1150 − 100 = 1050.
    const auto issues = rangeIssues(draws, issue(10));
    ASSERT_EQ(issues.size(), 10u);
    EXPECT_EQ(issues.front(), issue(10));
    EXPECT_EQ(issues.back(), issue(1));
    EXPECT_EQ(rangeIssues(draws, "").size(), 13u);
    EXPECT_EQ(defaultRange(issues), (IssueRange{issue(1), issue(10)}));
    std::vector<std::string> many;
    for (int i = 150; i >= 1; --i) many.push_back(std::to_string(i + 1000));
    EXPECT_EQ(defaultRange(many), (IssueRange{"1050", "1150"}));  // the 101st newest
    EXPECT_EQ(defaultRange({}), IssueRange{});
}

// The cases show two-place rounding with ties going to the even digit (0.125 → 0.12, 0.375 → 0.38,
// −1.125 → −1.12), trailing zeros dropped (2.5, 10), and −0.001 written as 0 with no minus sign.
TEST(StatsFormat, RoundsTiesToEvenAndWritesTheShortestForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{10, "10"},      {0.6, "0.6"},    {1000.0 / 6 - 1, "165.67"}, {-7.615000001, "-7.62"},
                 {0, "0"},        {-0.001, "0"},   {0.125, "0.12"},            {0.375, "0.38"},
                 {2.5, "2.5"},    {-1.125, "-1.12"}, {16.666666, "16.67"},     {999, "999"}};
    for (const auto& c : cases) EXPECT_EQ(formatStat(c.value), c.text) << c.value;
}

// For "1": hits at draws 2 and 9 follow misses of 1 and 6 (sum 7, longest 6), and draws 10 and 11
// make the current miss 2, draw 12 adding nothing.
TEST_F(QueryStats, MissColumnsOfValuesDrawnTwiceOnceAndNever) {
    const auto counts = countMisses(scope(1, 12), "百位单码");
    EXPECT_EQ(counts.drawCount, 12);
    ASSERT_EQ(counts.values.size(), 10u);
    // "5" at draws 1, 3, 6 (runs 0, 1, 2), then five misses up to the last draw.
    EXPECT_EQ(value(counts, "5"), (TMissQuery{"5", 100, 3, 3, 5, 2, 5}));
    EXPECT_EQ(value(counts, "1"), (TMissQuery{"1", 100, 2, 7, 2, 6, 6}));
    EXPECT_EQ(value(counts, "0"), (TMissQuery{"0", 100, 1, 6, 4, 6, 6}));
    // 456, the last draw, is not counted: "4" never came out.
    EXPECT_EQ(value(counts, "4"), (TMissQuery{"4", 100, 0, 0, 11, 0, 11}));

    // Cells for "5" (row 5): 3 hits of 12 is 25% against a theoretical 10, deviation 15; current
    // miss 5 against theoretical 9 gives −4; average miss 3 / 3 = 1, and 5 − 1 = 4. For "1" the
    // average is 7 / 2 = 3.5 and 2 − 3.5 = −1.5.
    const auto table = missTable(counts);
    ASSERT_TRUE(table.status.ok());
    ASSERT_EQ(table.rows.size(), 10u);
    using Cells = std::vector<std::string>;
    EXPECT_EQ(table.rows[5].cells, (Cells{"6", "5", "3", "25", "10", "15", "5", "9", "-4", "1", "4", "5", "2"}));
    EXPECT_EQ(table.rows[1].cells,
              (Cells{"2", "1", "2", "16.67", "10", "6.67", "2", "9", "-7", "3.5", "-1.5", "6", "6"}));
    EXPECT_EQ(table.rows[0].cells, (Cells{"1", "0", "1", "8.33", "10", "-1.67", "4", "9", "-5", "6", "-2", "6", "-"}));
    // With no hits, the average miss and its deviation are written "-".
    EXPECT_EQ(table.rows[4].cells, (Cells{"5", "4", "0", "0", "10", "-10", "11", "9", "2", "-", "-", "11", "-"}));
    EXPECT_TRUE(table.rows[4].percentDeviationRed);
    EXPECT_TRUE(table.rows[4].theoryDeviationRed);
    EXPECT_FALSE(table.rows[4].averageDeviationRed);
    EXPECT_TRUE(table.rows[5].averageDeviationRed);
    EXPECT_FALSE(table.rows[5].percentDeviationRed);
}

// One draw: every percent cell is 0, and a query with no conditions lists that draw with miss 0,
// so the caption's average of the listed misses is 0.00.
TEST_F(QueryStats, RangeOfOneDraw) {
    const auto one = scope(5, 5);
    const auto counts = countMisses(one, "百位单码");
    EXPECT_EQ(counts.drawCount, 1);
    for (const auto& row : missTable(counts).rows) EXPECT_EQ(row.cells[3], "0");
    const auto query = runCommonQuery(one, {});
    ASSERT_EQ(query.rows.size(), 1u);
    EXPECT_EQ(query.rows[0].miss, 0);
    EXPECT_EQ(query.code(query.rows[0]), "888");
    // The caption's average is that of the listed misses, never -1 for the last draw.
    EXPECT_EQ(commonQueryCaption(query), "共统计：1期  符合条件：1期  所占比例100.0%    平均遗漏：0.00期  最大遗漏0期");
}

// The figures fit percent = 100·p and miss = 1 / p − 1 for p = percent / 100: 10% gives 9, 0.6%
// gives 165.67, 0.1% gives 999 and 52% gives 0.92.
TEST(MissFigures, TheoreticalColumnsOfKnownValues) {
    const struct {
        const char* item;
        const char* value;
        const char* percent;
        const char* miss;
    } cases[] = {{"百位单码", "5", "10", "9"},
                 {"组选三码", "012", "0.6", "165.67"},
                 {"组选三码", "000", "0.1", "999"},
                 {"连号类型", "不连", "52", "0.92"}};
    for (const auto& c : cases) {
        TMissQuery q{c.value, number::CodeCountOfValue(c.item, c.value)};
        const auto f = missFigures(q, 1);
        EXPECT_EQ(formatStat(f.theoryPercent), c.percent) << c.item << c.value;
        EXPECT_EQ(formatStat(f.theoryMiss), c.miss) << c.item << c.value;
    }
}

TEST_F(QueryStats, MissFiltersAndTheirFailures) {
    const auto counts = countMisses(scope(1, 12), "百位单码");
    MissFilters curMiss;
    // The minimum is inclusive: values whose current miss is exactly 5 (5 and 8) are kept.
    curMiss.minCurMiss = "5";
    std::vector<std::string> kept;
    for (const auto& row : missTable(counts, curMiss).rows) kept.push_back(row.cells[1]);
    // CurMiss: 0→4, 1→2, 2→1, 3→0, 4→11, 5→5, 6→11, 7→11, 8→5, 9→7.
    EXPECT_EQ(kept, (std::vector<std::string>{"4", "5", "6", "7", "8", "9"}));

    // Both bounds must hold, and the spaces around 2 are accepted; kept values need percent
    // deviation at most 1 and current miss at least 9 + 2 = 11, which leaves 4, 6 and 7.
    MissFilters deviation;
    deviation.maxPercentDeviation = "1.00";
    deviation.minTheoryDeviation = " 2 ";
    kept.clear();
    for (const auto& row : missTable(counts, deviation).rows) kept.push_back(row.cells[1]);
    EXPECT_EQ(kept, (std::vector<std::string>{"4", "6", "7"}));

    // Unparsable text, the empty string included, gives the invalid-filter message and no rows;
    // 2.5 is rejected for the integer current-miss bound.
    for (const char* bad : {"abc", "", "1.0x"}) {
        MissFilters invalid;
        invalid.minAverageDeviation = bad;
        const auto table = missTable(counts, invalid);
        EXPECT_EQ(table.status.message(), kMissFilterInvalid) << bad;
        EXPECT_TRUE(table.rows.empty());
    }
    MissFilters notInteger;
    notInteger.minCurMiss = "2.5";
    EXPECT_EQ(missTable(counts, notInteger).status.message(), kMissFilterInvalid);
    // No value has a current miss of 12 or more (the largest is 11), so this valid filter reports
    // that no rows remain.
    MissFilters none;
    none.minCurMiss = "12";
    EXPECT_EQ(missTable(counts, none).status.message(), kMissNoRows);
}

// Sums Times over every value and follower, giving the number of counted transitions.
int transitions(const std::vector<TFollowQuery>& rows) {
    int sum = 0;
    for (const auto& row : rows)
        for (const auto& follow : row.Follows) sum += follow.Times;
    return sum;
}

TEST_F(QueryStats, FollowCountsTransitions) {
    // Scope 3..13 holds 11 draws but the newest has no successor, giving 10; 1..11 counts 11
    // because draw 12 exists past the range.
    EXPECT_EQ(transitions(countFollows(scope(3, 13), "百位单码")), 10);  // the newest draw has no next
    EXPECT_EQ(transitions(countFollows(scope(1, 11), "百位单码")), 11);  // draw 12 follows the range
    const auto rows = countFollows(scope(1, 13), "百位单码");
    ASSERT_EQ(rows.size(), 10u);
    // rows[5] is value 5, and Follows[k] counts next draws with hundreds digit k: 512→123 lands at
    // 1, 567→012 at 0 and 534→999 at 9.
    const auto& five = rows[5];
    EXPECT_EQ(five.Value, "5");
    ASSERT_EQ(five.Follows.size(), 10u);
    std::vector<int> times;
    for (const auto& f : five.Follows) times.push_back(f.Times);
    EXPECT_EQ(times, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 1}));  // 512→123, 567→012, 534→999
    EXPECT_EQ(followCells(five, 6).size(), 12u);
    // Three values of 组选单码 followed by three count 3 × 3: 512→123 and 123→534.
    const auto box = countFollows(scope(1, 2), "组选单码");
    // Each draw has three distinct digits, each followed by all three of the next draw's, so 9 per
    // transition; 512→123 and 123→534 give 18, the second reaching past the range.
    EXPECT_EQ(transitions(box), 9 + 9);
    EXPECT_EQ(box[5].Follows[1].Times, 1);
}

TEST(FollowThreshold, MarksCountsNotBelowAnInteger) {
    // Marking needs the flag on and the count at least the integer threshold; a threshold that is
    // not an integer marks nothing.
    EXPECT_TRUE(followMarked(10, true, "10"));
    EXPECT_FALSE(followMarked(9, true, "10"));
    EXPECT_FALSE(followMarked(10, false, "10"));
    EXPECT_FALSE(followMarked(99, true, "ten"));
    EXPECT_EQ(followColumnWidth(27, "奇偶奇"), 25);
    EXPECT_EQ(followColumnWidth(10, "5"), 55);
    EXPECT_EQ(followColumnWidth(20, "1:2:3:4"), 55);
}

// Fixing the first position to class 5 matches draws 1, 3 and 6 with misses 0, 1, 2; draw 12, the
// scope's last, is listed too, its miss 5 counting draws 7 to 11.
TEST_F(QueryStats, CommonQueryListsMatchesAndTheLastDraw) {
    CommonConditions fiveFirst;
    fiveFirst.fixOn = true;
    fiveFirst.fixPositions = {true, false, false};
    fiveFirst.fixClasses = {"5", "*", "*"};
    const auto result = runCommonQuery(scope(1, 12), fiveFirst);
    ASSERT_EQ(result.rows.size(), 4u);
    std::vector<int> misses;
    for (const auto& row : result.rows) misses.push_back(row.miss);
    EXPECT_EQ(misses, (std::vector<int>{0, 1, 2, 5}));  // the last draw 456 shows r, not r - 1
    // Cells from index 6 describe the next draw: draw 12 is followed by 789, whose digits sum to
    // 24.
    EXPECT_EQ(result.cells(result.rows[3]),
              (std::vector<std::string>{"4", "70101-012", "4", "5", "6", "5", "789", "24", "1", "奇偶奇", "大大大",
                                        "质合合", "120", "大大大"}));
    EXPECT_EQ(result.nextResult(result.rows[0]), "123");
    // Caption figures: 4 of 12 is 33.3%, average (0 + 1 + 2 + 5) / 4 = 2.00, largest miss 5.
    EXPECT_EQ(commonQueryCaption(result), "共统计：12期  符合条件：4期  所占比例33.3%    平均遗漏：2.00期  最大遗漏5期");

    // Up to the newest draw: the last row has no next draw.
    const auto newest = runCommonQuery(scope(2, 13), fiveFirst);
    // When the scope ends at draw 13 there is no next draw, so the next result and all eight
    // next-draw cells are empty.
    EXPECT_EQ(newest.code(newest.rows.back()), "789");
    EXPECT_EQ(newest.nextResult(newest.rows.back()), "");
    const auto lastCells = newest.cells(newest.rows.back());
    EXPECT_EQ(std::vector<std::string>(lastCells.begin() + 6, lastCells.end()), std::vector<std::string>(8, ""));

    // The miss range drops rows, the last draw too.
    fiveFirst.missOn = true;
    fiveFirst.missMin = 1;
    fiveFirst.missMax = 2;
    // Only misses 1 and 2 pass, leaving draws 3 and 6; the last draw, with miss 5, is dropped like
    // any other row.
    const auto ranged = runCommonQuery(scope(1, 12), fiveFirst);
    ASSERT_EQ(ranged.rows.size(), 2u);
    EXPECT_EQ(ranged.issue(ranged.rows[0]), "70101-003");
    EXPECT_EQ(commonQueryCaption(CommonQueryResult{}), kCommonQueryNone);
}

TEST(CommonConditions, EachGroupOnItsOwn) {
    auto fix = [](std::string klass, std::string relation, std::size_t p) {
        CommonConditions c;
        c.fixOn = true;
        c.fixPositions[p] = true;
        c.fixClasses[p] = klass;
        c.fixRelations[p] = relationOf(relation);
        return c;
    };
    auto common = [](std::string item, std::vector<std::string> values) {
        CommonConditions c;
        c.commonOn = true;
        c.item = item;
        c.values = values;
        return c;
    };
    auto match = [](std::string text) {
        CommonConditions c;
        c.matchOn = true;
        c.matchPositions[1] = true;
        c.matchTexts[1] = text;
        return c;
    };
    auto bankers = [](std::string a, std::string b) {
        CommonConditions c;
        c.bankerOn = true;
        c.bankers = {a, b, "*"};
        return c;
    };
    // For 512 the digit sum is 8, so values 7 or 8 match while "08" does not; an empty
    // middle-position text fails while "*" holds; empty conditions hold even for an empty code.
    const struct {
        CommonConditions conditions;
        const char* code;
        bool holds;
    } cases[] = {
        {fix("奇数", ">", 0), "512", true},   {fix("奇数", ">", 0), "567", false}, {fix("偶数", "空", 0), "512", false},
        {fix("2", "<", 2), "512", true},      {fix("2", "<", 2), "012", false},   {fix("0路", "=", 1), "333", true},
        {common("和数值", {"7", "8"}), "512", true}, {common("和数值", {"9"}), "512", false},
        {common("和数值", {"08"}), "512", false},
        {match("1"), "512", true},            {match("91"), "512", true},         {match("1*"), "512", false},
        {match(""), "512", false},            {match("9"), "512", false},         {match("*"), "512", true},
        {bankers("5", "2"), "512", true},     {bankers("5", "3"), "512", false},  {bankers("*", "*"), "512", true},
        {CommonConditions{}, "", true},       {fix("*", "空", 0), "", false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(satisfiesConditions(cases[i].conditions, cases[i].code), cases[i].holds) << "case " << i;
}

TEST(StatsItems, TreesAndLists) {
    // findStatsLeaf returns nullptr for ids absent from the chosen tree, as 105 and 212 are in the
    // follow tree; the miss tree holds 63 leaves across its 8 groups.
    ASSERT_EQ(statsTree(StatsTree::Miss).size(), 8u);
    ASSERT_EQ(statsTree(StatsTree::Follow).size(), 6u);
    EXPECT_EQ(statsTree(StatsTree::Miss)[1].text, "组选复式遗漏统计");
    EXPECT_EQ(statsTree(StatsTree::Follow)[5].text, "除N余数和跟随统计");
    EXPECT_EQ(statsTree(StatsTree::Miss)[0].leaves.size(), 8u);
    EXPECT_EQ(statsTree(StatsTree::Follow)[0].leaves.size(), 4u);
    EXPECT_EQ(statsTree(StatsTree::Follow)[1].leaves.size(), 8u);
    const auto* hundreds = findStatsLeaf(StatsTree::Miss, 101);
    ASSERT_NE(hundreds, nullptr);
    EXPECT_EQ(hundreds->item, "百位单码");
    EXPECT_EQ(hundreds->text, "单选百位遗漏");
    EXPECT_EQ(findStatsLeaf(StatsTree::Follow, 101)->text, "单选百位跟随");
    EXPECT_EQ(findStatsLeaf(StatsTree::Miss, 120)->text, "组三7码遗漏");
    EXPECT_EQ(findStatsLeaf(StatsTree::Miss, 705)->item, "012路比例");
    EXPECT_EQ(findStatsLeaf(StatsTree::Follow, 605)->text, "除7余数和跟随");
    EXPECT_EQ(findStatsLeaf(StatsTree::Follow, 105), nullptr);
    EXPECT_EQ(findStatsLeaf(StatsTree::Follow, 212), nullptr);
    int leaves = 0;
    for (const auto& group : statsTree(StatsTree::Miss)) leaves += static_cast<int>(group.leaves.size());
    EXPECT_EQ(leaves, 8 + 12 + 12 + 11 + 5 + 5 + 5 + 5);

    const auto items = commonItems();
    EXPECT_EQ(items.size(), 61u);
    EXPECT_EQ(items.front(), "和数值");
    EXPECT_EQ(items.back(), "号码区段");
    EXPECT_EQ(std::count(items.begin(), items.end(), "百减十"), 2);
    EXPECT_EQ(digitClassChoices().size(), 23u);
    // statsTitle appends the range as (from-to期); with no item it returns kStatsNoItem instead.
    EXPECT_EQ(statsTitle("单选百位遗漏", {"1", "9"}), "单选百位遗漏(1-9期)");
    EXPECT_EQ(statsTitle("", {"1", "9"}), kStatsNoItem);
    EXPECT_EQ(missHeader("")[1], "（空）");
    EXPECT_EQ(missHeader("和数值").size(), std::size(kMissWidths));
    EXPECT_EQ(commonQueryHeader(0).size(), std::size(kCommonQueryWidths));
    EXPECT_EQ(commonQueryHeader(1).size(), std::size(kCommonQueryWidths));
}

TEST(StatsTextExport, PadsCellsTo13BytesAndClosesWithTheContactBlock) {
    // Cells pad to 13 at a width of two per Chinese character: six characters take 12 and get one
    // space, "ab" gets 11; empty cells add nothing, the last cell is not padded and a longer cell
    // is written whole.
    EXPECT_EQ(exportLine({"一二三四五六", "1", ""}), "一二三四五六 1");
    EXPECT_EQ(exportLine({"", "ab", "超过十三个字节的文字"}), "ab           超过十三个字节的文字");
    // After the rows come a rule of 57 '=', the contact block and a closing rule.
    const auto lines = exportLines({{"序号", "5"}, {"1", "2"}});
    const std::string rule(57, '=');
    ASSERT_EQ(lines.size(), 2 + bets::contactBlock().size() + 2);
    EXPECT_EQ(lines[0], "序号         5");
    EXPECT_EQ(lines[2], rule);
    EXPECT_EQ(lines[3], bets::contactBlock().front());
    EXPECT_EQ(lines.back(), rule);
    EXPECT_EQ(statsFileName("常规查询统计", {"1", "9"}), "常规查询统计(1-9)期");
}

}  // namespace
}  // namespace cf::analysis
