/*
 * Tests the common filter frame, whose rows each hold a tick, a minimum, a maximum and a tolerance
 * box, and the panel that turns ticked rows into filters. Settings list the ticked rows in row
 * order as "name:min-max;", and tolerance rows appear only while the total tolerance is on. The
 * buttons set every row to the opposite of the first row's state.
 */
#include <gtest/gtest.h>

#include "app/common_filter_frame.h"
#include "app/filter_panel.h"
#include "core/filters/comm_filter.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

TEST(CommonFilterFrame, SettingsAndToleranceRowsFollowTheTicks) {
    CommonFilterFrame frame;
    EXPECT_EQ(frame.settingsText(), "") << "no ticked row, no common filter";
    frame.rows[0] = {true, "10", "17", true};
    frame.rows[1] = {true, "3", "7", true};
    frame.rows[6] = {false, "0", "9", true};
    EXPECT_EQ(frame.settingsText(), "和数值:10-17;跨度值:3-7;");
    EXPECT_EQ(frame.toleranceRows(), "") << "tolerance boxes are disabled without the total tolerance";
    frame.setTotalTolerance(true);
    EXPECT_EQ(frame.toleranceRows(), "和数值|跨度值|");
    EXPECT_EQ(frame.rows[15].max, "2") << "奇数个数 starts at 0-2";
}

TEST(CommonFilterFrame, LoadingSelectsOnlyOfferedValues) {
    CommonFilterFrame frame;
    frame.rows[2].ticked = true;
    // Loading clears earlier ticks, ticks the rows it names, and writes back rows in row order, so
    // 和数值 comes first; a value the row does not offer is left empty.
    frame.loadSettings("遗漏总值:0-95;和数值:5-9;");
    EXPECT_FALSE(frame.rows[2].ticked);
    EXPECT_TRUE(frame.rows[11].ticked);
    EXPECT_EQ(frame.rows[11].max, "") << "95 is not offered";
    EXPECT_EQ(frame.settingsText(), "和数值:5-9;遗漏总值:0-;");
    filters::TCommFilter f;
    f.Settings = frame.settingsText();
    EXPECT_FALSE(f.Prepare(cf::filters::noFilterContext())) << "the empty maximum fails to parse";

    frame.applyToleranceRows("合值跨度|遗漏总值|");
    EXPECT_TRUE(frame.rows[14].tolerance);
    // Ranges come as "name:min~max" lines separated by CRLF, and they change only min and max.
    frame.applyAssistantRanges("和数值:8~12\r\n跨度值:1~4");
    EXPECT_EQ(frame.rows[0].min, "8");
    EXPECT_FALSE(frame.rows[1].ticked) << "the assistant does not tick";
    EXPECT_EQ(frame.rows[1].max, "4");
}

TEST(CommonFilterFrame, ButtonsFollowTheFirstRow) {
    CommonFilterFrame frame;
    frame.toggleTicks();
    EXPECT_TRUE(frame.rows[16].ticked);
    frame.rows[3].ticked = false;
    // Row 0 is still ticked, so the second toggle unticks every row.
    frame.toggleTicks();
    EXPECT_FALSE(frame.rows[5].ticked);
    frame.toggleTolerance();
    EXPECT_TRUE(frame.rows[10].tolerance);
}

TEST(FilterPanel, BuildsFiltersInRowOrder) {
    test::TempDir dir;
    filters::TFilterFactory3D factory(dir.path());
    FilterPanel panel;
    panel.common.rows[0] = {true, "10", "17", true};
    panel.rows[26] = {"遗漏总值", true, true, "D|1"};
    panel.rows[0] = {"单值排除", true, true, "D|2"};
    panel.rows[5] = {"交集滤除", false, true, "D|3"};
    panel.setTotalOn(true);
    // The common frame comes first as 常规过滤, then the ticked panel rows by index; row 5 is unticked
    // and skipped.
    buildFilters(factory, panel);
    ASSERT_EQ(factory.FilterCount(), 3);
    EXPECT_EQ(factory.FilterAt(0)->Name, "常规过滤");
    EXPECT_EQ(static_cast<filters::TCommFilter*>(factory.FilterAt(0))->ToleranceRows, "和数值|");
    EXPECT_EQ(factory.FilterAt(1)->Name, "单值排除");
    EXPECT_EQ(factory.FilterAt(2)->Name, "遗漏总值");
    EXPECT_TRUE(factory.FilterAt(2)->InTotalTolerance);
    panel.setTotalOn(false);
    buildFilters(factory, panel);
    EXPECT_FALSE(factory.FilterAt(2)->InTotalTolerance);
}

TEST(FilterPanel, TabButtonsFollowTheFirstRowOfTheTab) {
    FilterPanel panel;
    // The tab given as 16 to 30 covers rows 15 to 29.
    panel.toggleTicks(panel.advancedTab(16, 30));
    EXPECT_TRUE(panel.rows[15].ticked);
    EXPECT_TRUE(panel.rows[29].ticked);
    EXPECT_FALSE(panel.rows[14].ticked);
    panel.toggleTicks(panel.pluginTab());  // no plug-in: nothing happens
    panel.tickAll(false);
    EXPECT_FALSE(panel.rows[20].ticked);
}

}  // namespace
}  // namespace cf::app
