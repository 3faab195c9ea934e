// The trend chart engine on a small chart of its own: a linked 百位 digit
// group and the three digits unlinked, with one excluded column. Checks the
// miss numbers, the statistics block, the links, the prediction row and the
// user rows against hand-counted values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/chart_engine.h"
#include "analysis/chart_series.h"

namespace cf::analysis {
namespace {

// Columns 10-19: 百位 digit (linked); 20-29: the three digits, 25 excluded.
ChartDescription testChart() {
    ChartDescription c;
    c.id = 999;
    c.columns = 30;
    c.groups = "11,20:21,30";
    c.excluded = {25};
    c.series = {digitSeries(0, 10), threeDigitsSeries(20, {}, kChartBlue)};
    return c;
}

// Loaded rows newest first from codes given oldest first; issues 1, 2, ...
std::vector<ChartRow> rowsOf(const std::vector<std::string>& oldestFirst) {
    std::vector<ChartRow> rows;
    for (int i = static_cast<int>(oldestFirst.size()) - 1; i >= 0; --i) {
        ChartRow row;
        row.issue = std::to_string(i + 1);
        row.code = oldestFirst[static_cast<std::size_t>(i)];
        row.loadedIndex = static_cast<int>(rows.size());
        rows.push_back(row);
    }
    return rows;
}

struct Built {
    ChartDescription chart = testChart();
    std::vector<ChartRow> loaded;
    std::vector<int> shown;
    std::vector<ChartRow> user;
    ChartModel model;

    Built(const std::vector<std::string>& codes, ChartGroupMarks marks = {}, std::vector<std::string> users = {})
        : loaded(rowsOf(codes)) {
        shown = displayedChartRows(loaded, "1", std::to_string(codes.size()));
        for (const std::string& code : users) {
            ChartRow row;
            row.code = code;
            row.userRow = true;
            row.loadedIndex = -1;
            user.push_back(row);
        }
        model = buildChartModel({&chart, loaded, shown, user, std::move(marks), false});
    }

    int stat(int column, ChartStatRow row) const { return chartStatValue(*model.columnStats(column), row); }
};

TEST(ChartEngine, MissNumbersCountUpInEmptyCellsAndRestartAfterAHit) {
    const Built b({"123", "145", "623", "178"});
    // Column 16 (百位 6): empty, empty, ball, empty.
    EXPECT_EQ(b.model.missAt(0, 16), 1);
    EXPECT_EQ(b.model.missAt(1, 16), 2);
    EXPECT_EQ(b.model.missAt(2, 16), 0);
    EXPECT_EQ(b.model.missAt(3, 16), 1);
    // The excluded column never gets a number or a ball.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(b.model.missAt(r, 25), 0);
    EXPECT_FALSE(b.model.columnStats(25)->counted);
    EXPECT_EQ(b.model.countedColumns().size(), 19u);
}

TEST(ChartEngine, StatisticsRowsFollowTheColumnCounters) {
    const Built b({"123", "145", "623", "178"});
    struct Case {
        int column;
        int hits, maxMiss, average, current, maxRun;
    };
    const Case cases[] = {
        {11, 3, 1, 0, 0, 2},  // 1 1 . 1: the run of two gives 最大连出值 2
        {16, 1, 2, 2, 1, 1},  // . . 6 .: misses 1, 2 before the hit
        {19, 0, 4, 4, 4, 1},  // never: 平均遗漏值 falls back to 最大遗漏值
        {22, 2, 1, 0, 1, 1},  // 2 among the digits of 123 . 623 .
        {21, 3, 1, 0, 0, 2},  // 1 among the digits of 123 145 . 178
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(b.stat(c.column, ChartStatRow::Hits), c.hits);
        EXPECT_EQ(b.stat(c.column, ChartStatRow::MaxMiss), c.maxMiss);
        EXPECT_EQ(b.stat(c.column, ChartStatRow::AverageMiss), c.average);
        EXPECT_EQ(b.stat(c.column, ChartStatRow::CurrentMiss), c.current);
        EXPECT_EQ(b.stat(c.column, ChartStatRow::MaxRun), c.maxRun);
    }
}

TEST(ChartEngine, AColumnThatNeverHitOverThirtyRows) {
    const Built b(std::vector<std::string>(30, "123"));
    EXPECT_EQ(b.model.rowCount(), 30);
    EXPECT_EQ(b.stat(15, ChartStatRow::CurrentMiss), 30);
    EXPECT_EQ(b.stat(15, ChartStatRow::Hits), 0);
    EXPECT_EQ(b.stat(15, ChartStatRow::AverageMiss), 30);
    EXPECT_EQ(b.stat(11, ChartStatRow::MaxRun), 30);
}

TEST(ChartEngine, LinkedSeriesJoinConsecutiveBallsAndUnlinkedOnesDoNot) {
    const Built b({"123", "456", "466"});
    const auto& row1 = b.model.balls[1];
    ASSERT_FALSE(row1.empty());
    EXPECT_EQ(row1[0].column, 14);
    EXPECT_EQ(row1[0].colour, kChartRed);
    ASSERT_TRUE(row1[0].linkFrom.has_value());
    EXPECT_EQ(*row1[0].linkFrom, std::make_pair(0, 11));
    EXPECT_FALSE(b.model.balls[0][0].linkFrom.has_value());
    for (const ChartBall& ball : row1)
        EXPECT_TRUE(ball.series == 0 || !ball.linkFrom.has_value());
    // 466: the 6 drawn twice is one ball.
    EXPECT_EQ(b.model.balls[2].size(), 3u);
}

TEST(ChartEngine, PredictionRowShowsTheMarkedColumnsWithTheirLastText) {
    const Built b({"123", "456"}, {17, 24});
    ASSERT_EQ(b.model.prediction.size(), 2u);
    EXPECT_EQ(b.model.prediction[0].column, 17);
    EXPECT_EQ(b.model.prediction[0].text, "※");  // never drawn
    ASSERT_TRUE(b.model.prediction[0].linkFrom.has_value());
    EXPECT_EQ(*b.model.prediction[0].linkFrom, std::make_pair(1, 14));
    EXPECT_EQ(b.model.prediction[1].text, "4");
    EXPECT_EQ(b.model.prediction[1].colour, kChartBlue);
    // A mark on an excluded column shows nothing.
    EXPECT_TRUE(Built({"123"}, {std::nullopt, 25}).model.prediction.empty());
}

TEST(ChartEngine, UserRowsTakePartInTheStatistics) {
    const Built plain({"123", "456"});
    const Built typed({"123", "456"}, {}, {"789"});
    EXPECT_EQ(typed.model.rowCount(), 3);
    EXPECT_TRUE(typed.model.rows.back()->userRow);
    EXPECT_EQ(plain.stat(17, ChartStatRow::Hits), 0);
    EXPECT_EQ(typed.stat(17, ChartStatRow::Hits), 1);
    EXPECT_EQ(typed.stat(14, ChartStatRow::CurrentMiss), 1);
}

// A series reading the previous draw sees the newest displayed row from the
// first user row, and the user row before it from the second.
TEST(ChartEngine, UserRowsFollowTheNewestDisplayedDraw) {
    Built b({"123", "456"}, {}, {"789", "012"});
    std::vector<std::string> seen;
    b.chart.series = {ChartSeries{[&](const ChartDraw& d, ChartMarks&) { seen.emplace_back(d.earlier(1)); }}};
    b.model = buildChartModel({&b.chart, b.loaded, b.shown, b.user, {}, false});
    EXPECT_EQ(seen, (std::vector<std::string>{"", "123", "456", "789"}));
}

TEST(ChartEngine, BarsAndDistributionCountTheDisplayedRows) {
    std::vector<ChartRow> loaded = rowsOf({"123", "321", "123"});
    const std::vector<int> shown = displayedChartRows(loaded, "1", "3");
    ChartDescription bars;
    bars.kind = ChartKind::Bars;
    bars.barValues = {"0", "1", "2", "3"};
    bars.barCount = [](std::string_view code, std::vector<int>& out) { out.push_back(code[0] - '0'); };
    const ChartModel counted = buildChartModel({&bars, loaded, shown, {}, {}, false});
    EXPECT_EQ(counted.barCounts, (std::vector<int>{0, 2, 0, 1}));

    ChartDescription dist;
    dist.kind = ChartKind::Distribution;
    const ChartModel codes = buildChartModel({&dist, loaded, shown, {}, {}, false});
    EXPECT_EQ(codes.codeCounts, (std::vector<std::pair<std::string, int>>{{"123", 2}, {"321", 1}}));
}

}  // namespace
}  // namespace cf::analysis
