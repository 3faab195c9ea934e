/*
 * Checks that print settings store list indexes, not values, in section frmPrintSet, and that
 * columns() and spacing() map those indexes to counts.
 */
#include "app/print_settings.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace cf::app {
namespace {

TEST(PrintSettings, DefaultsAreEightColumnsAndAnIntervalOfFiveWithBothPartsTicked) {
    test::TempDir dir;
    const base::TExtIniFile ini(dir / "sschmx.ini");
    const PrintSettings s = readPrintSettings(ini);
    // With no keys in the file, index 7 maps to 8 columns and index 4 to an interval of 5.
    EXPECT_EQ(s.columnIndex, 7);
    EXPECT_EQ(s.spacingIndex, 4);
    EXPECT_EQ(s.columns(), 8);
    EXPECT_EQ(s.spacing(), 5);
    EXPECT_TRUE(s.chipSettings);
    EXPECT_TRUE(s.filterSettings);
}

TEST(PrintSettings, TheKeysOfSectionFrmPrintSetRoundTrip) {
    test::TempDir dir;
    base::TExtIniFile ini(dir / "sschmx.ini");
    ASSERT_TRUE(writePrintSettings(ini, {0, 15, false, true}));

    const base::TExtIniFile again(dir / "sschmx.ini");
    // The stored keys hold the indexes; index 0 gives 1 column and index 15 gives an interval of
    // 100000.
    EXPECT_EQ(again.readInteger("frmPrintSet", "cbxCol", -1), 0);
    EXPECT_EQ(again.readInteger("frmPrintSet", "cbxLines", -1), 15);
    const PrintSettings s = readPrintSettings(again);
    EXPECT_EQ(s.columns(), 1);
    EXPECT_EQ(s.spacing(), 100000);
    EXPECT_FALSE(s.chipSettings);
    EXPECT_TRUE(s.filterSettings);
}

TEST(PrintSettings, AnIndexOutsideItsListCountsAsTheDefault) {
    // Both 9 and -1 fall outside their lists, so the defaults of 8 and 5 apply.
    const PrintSettings s{9, -1, true, true};
    EXPECT_EQ(s.columns(), 8);
    EXPECT_EQ(s.spacing(), 5);
}

}  // namespace
}  // namespace cf::app
