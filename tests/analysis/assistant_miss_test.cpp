// The history miss statistics over a small history checked by hand, the
// filter they build, and their table rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/assistant_miss.h"

namespace cf::analysis {
namespace {

std::vector<number::Draw> historyOf(const std::vector<std::string>& results) {
    std::vector<number::Draw> history;
    for (std::size_t i = 0; i < results.size(); ++i)
        history.push_back({"202400" + std::to_string(i + 1), results[i], "", ""});
    return history;
}

std::vector<std::pair<std::size_t, int>> runsOf(const MissStats& stats) {
    std::vector<std::pair<std::size_t, int>> runs;
    for (const MissStatsRun& run : stats.runs) runs.emplace_back(run.index, run.miss);
    return runs;
}

class AssistantMiss : public ::testing::Test {
protected:
    MissStats stats(const std::string& name, const std::string& settings, const std::string& selected,
                    MissView view) {
        number::IndicatorContext context;
        context.history = history_;
        context.selectedIssue = selected;
        EXPECT_TRUE(buildMissFilter(factory_, name, settings, context, {}).ok());
        const AssistantRange range = assistantRange(history_, selected, 50);
        return historyMissStats(factory_, {context, range, {}}, view);
    }

    // 和数值 6 at 1, 3, 4, 7; 6 and 8 are not drawn.
    std::vector<number::Draw> history_ = historyOf({"123", "456", "105", "204", "789", "", "330", ""});
    filters::TFilterFactory3D factory_;
};

TEST_F(AssistantMiss, RunsCheckedByHand) {
    using Runs = std::vector<std::pair<std::size_t, int>>;
    const struct {
        std::string selected;
        MissView view;
        Runs runs;
        int counted, minimum, maximum, current;
    } cases[] = {
        // The selected issue always closes the last run, even undrawn.
        {"2024008", MissView::Chart, Runs{{1, 1}, {4, 2}, {7, 2}}, 8, 1, 2, 2},
        // The last record of the history has no next draw: no row for it.
        {"2024008", MissView::Table, Runs{{1, 1}, {4, 2}}, 8, 1, 2, 2},
        // The upper issue closes its run without adding itself.
        {"2024007", MissView::Table, Runs{{1, 1}, {4, 2}, {6, 1}}, 7, 1, 2, 1},
        {"2024001", MissView::Chart, Runs{{0, 0}}, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const MissStats s = stats("常用指标", "D|和数值:6", c.selected, c.view);
        EXPECT_EQ(runsOf(s), c.runs) << c.selected;
        EXPECT_EQ(s.counted, c.counted) << c.selected;
        EXPECT_EQ(s.minimum, c.minimum) << c.selected;
        EXPECT_EQ(s.maximum, c.maximum) << c.selected;
        EXPECT_EQ(s.current, c.current) << c.selected;
    }
}

TEST_F(AssistantMiss, EachRecordIsJudgedAgainstTheDrawBeforeIt) {
    // 遗传值 0 is removed: 123 (nothing before it), 456 and 789 are misses;
    // 780 keeps two digits of 789, looked up again past the undrawn record.
    history_[6].result = "780";
    const MissStats s = stats("单值排除", "D|遗传值:0", "2024008", MissView::Chart);
    EXPECT_EQ(runsOf(s), (std::vector<std::pair<std::size_t, int>>{{2, 2}, {3, 0}, {6, 2}, {7, 0}}));
}

TEST_F(AssistantMiss, FilterToleranceAndConditionLines) {
    number::IndicatorContext context;
    context.history = history_;
    EXPECT_EQ(buildMissFilter(factory_, "常用指标", "", context, {}).message(), kMissStatsFilterInvalid);
    ASSERT_TRUE(buildMissFilter(factory_, "常用指标", "E|0-1;D|和数值:6;K|跨度值:3", context, {}).ok());
    EXPECT_EQ(factory_.FilterCount(), 1);
    EXPECT_EQ(ownToleranceText(factory_), "本级容错：0-1");
    EXPECT_EQ(missConditionLines("E|0-1;D|和数值:6;K|跨度值:3", true),
              (std::vector<std::string>{"D|和数值:6", "K|跨度值:3"}));
    ASSERT_TRUE(buildMissFilter(factory_, "常用指标", "D|和数值:6", context, {}).ok());
    EXPECT_EQ(ownToleranceText(factory_), kMissStatsNoTolerance);
}

TEST_F(AssistantMiss, TableRowsShowTheNextDraw) {
    const MissStats s = stats("常用指标", "D|和数值:6", "2024007", MissView::Table);
    const AssistantTable table = missTableRows(history_, s, "常用指标");
    EXPECT_EQ(table.caption, "(常用指标)遗漏统计");
    const std::string& rows = table.rows;
    // 2024002 456, miss 1, then 105: sum 6, span 5.
    const auto first = rows.find(">2024002<");
    ASSERT_NE(first, std::string::npos);
    const std::string firstRow = rows.substr(first, rows.find("</tr>", first) - first);
    for (const char* cell : {">456<", ">1<", ">105<", ">6<", ">5<"}) EXPECT_NE(firstRow.find(cell), std::string::npos) << cell;
    // 2024007 is followed by an undrawn record.
    const auto last = rows.find(">2024007<");
    ASSERT_NE(last, std::string::npos);
    const std::string lastRow = rows.substr(last, rows.find("</tr>", last) - last);
    EXPECT_EQ(std::count(lastRow.begin(), lastRow.end(), '-'), 3);
    EXPECT_EQ(rows.find("合   计"), std::string::npos);
    EXPECT_NE(rows.find("下期跨度", rows.find("下期跨度") + 1), std::string::npos) << "the header closes the rows";
}

}  // namespace
}  // namespace cf::analysis
