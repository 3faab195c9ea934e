// Loading the chart rows from the sources, the displayed-row rules and the
// scale.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/chart_geometry.h"
#include "analysis/chart_rows.h"

namespace cf::analysis {
namespace {

// Each Record holds one draw's issue, result, trial number, machine and ball as strings; issuesOf
// builds a ChartRecord from each with the fields in this same order.
struct Record {
    std::string issue, result, tryCode, machine, ball;
};

// Issues 101 .. 108, results "10n", trial numbers "n00" (empty for 104),
// machines 1 2 1 2 ..., balls 1 1 2 2 1 1 2 2.
std::vector<Record> records() {
    std::vector<Record> out;
    // Worked example: i = 4 gives issue 104, result 104, an empty trial number, machine 2 (4 is
    // even) and ball 2, since (4 − 1) / 2 = 1 is odd; i = 1 gives ball 1 because (0 / 2) % 2 is 0.
    for (int i = 1; i <= 8; ++i)
        out.push_back({std::to_string(100 + i), "10" + std::to_string(i), i == 4 ? "" : std::to_string(i) + "00",
                       i % 2 ? "1" : "2", (i - 1) / 2 % 2 ? "2" : "1"});
    return out;
}

// Loads the eight fixed records with the given options and flattens each row to
// "issue:code:tryCode", so a whole case compares as one list in the order loadChartRows returns.
std::vector<std::string> issuesOf(ChartLoadOptions options) {
    const std::vector<Record> owned = records();
    std::vector<ChartRecord> views;
    for (const Record& r : owned) views.push_back({r.issue, r.result, r.tryCode, r.machine, r.ball});
    std::vector<std::string> issues;
    for (const ChartRow& row : loadChartRows(views, options))
        issues.push_back(row.issue + ":" + row.code + ":" + row.tryCode);
    return issues;
}

TEST(ChartRows, SourcesSpanAndCombinedRows) {
    struct Case {
        const char* what;
        ChartLoadOptions options;
        std::vector<std::string> rows;
    };
    // Traced: a span keeps one row and skips that many, so span 2 gives 108, 105, 102; machine 2
    // with ball 2 matches only i = 4 and 8; under game 52 the empty trial number of 104 reads
    // "000", under game 1 it stays empty; combined adds, after each row, one with code and trial
    // number swapped.
    const Case cases[] = {
        {"all, newest first", {ChartSource::Results, 0, false, 1},
         {"108:108:800", "107:107:700", "106:106:600", "105:105:500", "104:104:", "103:103:300", "102:102:200",
          "101:101:100"}},
        {"odd issues, span 1", {ChartSource::Odd, 1, false, 1}, {"107:107:700", "103:103:300"}},
        {"even issues", {ChartSource::Even, 0, false, 1}, {"108:108:800", "106:106:600", "104:104:", "102:102:200"}},
        {"span 2 takes the 3rd, 6th newest", {ChartSource::Results, 2, false, 1},
         {"108:108:800", "105:105:500", "102:102:200"}},
        {"reversed digits", {ChartSource::Reversed, 6, false, 1}, {"108:801:800", "101:101:100"}},
        {"machine 2, ball 2 of game 52", {ChartSource::M2B2, 0, false, 52}, {"108:108:800", "104:104:000"}},
        {"combined exchanges result and trial number", {ChartSource::Ball2, 1, true, 52},
         {"108:108:800", "108:800:108", "104:104:000", "104:000:104"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(issuesOf(c.options), c.rows);
    }
}

TEST(ChartRows, SourceListDependsOnTheGame) {
    EXPECT_EQ(chartSourceNames(1).size(), 4u);
    EXPECT_EQ(chartSourceNames(52).size(), 13u);
    EXPECT_EQ(chartSourceNames(52)[4], "试机号码走势");
}

// Rows are loaded newest first (issues 9 down to 5) with loadedIndex equal to the position, so
// 6..8 maps to indices 3, 2, 1; the order of the bounds sets the order of the result, and equal
// bounds give no rows.
TEST(ChartRows, DisplayedRowsFollowTheDirectionOfTheRange) {
    std::vector<ChartRow> loaded;
    for (int issue : {9, 8, 7, 6, 5}) {
        ChartRow row;
        row.loadedIndex = static_cast<int>(loaded.size());
        row.issue = std::to_string(issue);
        loaded.push_back(row);
    }
    struct Case {
        const char* from;
        const char* to;
        std::vector<int> shown;  // loaded indices
    };
    const Case cases[] = {
        {"6", "8", {3, 2, 1}},  // oldest first
        {"8", "6", {1, 2, 3}},  // newest first
        {"7", "7", {}},
        {"0006", "8", {3, 2, 1}},  // issues compare as numbers
    };
    for (const Case& c : cases) EXPECT_EQ(displayedChartRows(loaded, c.from, c.to), c.shown) << c.from << ".." << c.to;
}

TEST(ChartRows, DefaultFromIsDrawsMinusOneBeforeTheNewest) {
    // (100, 30) gives 100 − 30 = 70; (10, 30) stops at 0 instead of going negative, and 0 draws
    // gives −1.
    EXPECT_EQ(defaultChartFrom(100, 30), 70);
    EXPECT_EQ(defaultChartFrom(10, 30), 0);
    EXPECT_EQ(defaultChartFrom(0, 30), -1);
}

TEST(ChartGeometry, ScaleItemsAndFactors) {
    const std::vector<std::string> names = chartScaleNames();
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[0], "-1倍");
    EXPECT_EQ(names[1], "1 倍");
    EXPECT_EQ(names[2], "1.5倍");
    EXPECT_EQ(names.back(), "6 倍");
    // The base cell is 24; index 0 scales it by 0.8 to 19.2, kept as 19, and index 3 doubles it to
    // 48.
    EXPECT_EQ(chartGeometry(chartScaleFactor(0)).cell, 19);  // 24 × 0.8 rounded
    const ChartGeometry twice = chartGeometry(chartScaleFactor(3));
    EXPECT_EQ(twice.cell, 48);
    EXPECT_EQ(twice.ball, 44);
    EXPECT_EQ(twice.titleText, 64);
    EXPECT_EQ(twice.line, 2);
}

TEST(ChartGeometry, PanelHeightCountsThePredictionRowAndCapsAtAThousandRows) {
    const ChartGeometry g;
    // Height is rows plus one prediction row plus 9, times the cell of 24, plus 76: 30 rows give
    // 40 × 24 + 76; at 5000 rows the row term is held at 1000.
    EXPECT_EQ(chartPanelSize(g, 60, 30).height, (31 + 9) * 24 + 76);
    EXPECT_EQ(chartPanelSize(g, 60, 30).width, 60 * 24);
    EXPECT_EQ(chartPanelSize(g, 60, 5000).height, (1000 + 9) * 24 + 76);
}

}  // namespace
}  // namespace cf::analysis
