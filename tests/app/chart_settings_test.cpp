/*
 * Checks how chart settings pass through the ini file. An empty file gives the chart's defaults,
 * or the dialog's own defaults when chartDialogDefaults() is passed. A written set reads back
 * through the raw keys and through readChartSettings.
 */
#include "app/chart_settings.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace cf::app {
namespace {

TEST(ChartSettings, MissingKeysGiveTheChartsDefaultsAndTheDialogsOwn) {
    test::TempDir dir;
    base::TExtIniFile ini(dir / "sschmx.ini");
    const ChartSettings chart = readChartSettings(ini);
    EXPECT_EQ(chart.draws, 30);
    EXPECT_TRUE(chart.showLinkLine);
    EXPECT_EQ(chart.linkLine, 0u);
    EXPECT_EQ(chart.groups[1], 65280u);
    EXPECT_EQ(chart.groups[9], 10789024u);
    // The same empty file now gives 50 draws and one colour for every group.
    const ChartSettings dialog = readChartSettings(ini, chartDialogDefaults());
    EXPECT_EQ(dialog.draws, 50);
    for (analysis::ChartColour colour : dialog.groups) EXPECT_EQ(colour, 15793151u);
}

TEST(ChartSettings, WrittenKeysReadBackUnderTheirNames) {
    test::TempDir dir;
    base::TExtIniFile ini(dir / "sschmx.ini");
    ChartSettings s = defaultChartSettings();
    s.draws = 120;
    s.showLinkLine = false;
    s.groups[4] = 255;
    ASSERT_TRUE(writeChartSettings(ini, s));
    base::TExtIniFile again(ini.fileName());
    // The draw count lives under CodeStatIssue, and groups[4] lives under GpColor5, so group keys
    // are numbered from one.
    EXPECT_EQ(again.readInteger("SYSTEM", "CodeStatIssue", 0), 120);
    EXPECT_EQ(again.readInteger("SYSTEM", "GpColor5", 0), 255);
    const ChartSettings read = readChartSettings(again);
    EXPECT_FALSE(read.showLinkLine);
    EXPECT_EQ(read.groups, s.groups);
    EXPECT_EQ(read.selectedRow, s.selectedRow);
}

}  // namespace
}  // namespace cf::app
