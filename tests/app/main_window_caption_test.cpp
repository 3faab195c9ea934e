/*
 * Checks that the caption gets a two-digit year, month and day build stamp only when the second
 * argument is "0" and a build date exists.
 */
#include "app/main_window_caption.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

TEST(MainWindowCaption, AddsTheBuildDateOnlyForTheOrdinaryVersion) {
    base::DateTime built{2009, 3, 7, 12, 0, 0};
    EXPECT_EQ(mainWindowCaption("", "0", built), "时时彩衡码星(后三位) 1.05 Build 090307");
    EXPECT_EQ(mainWindowCaption("[代理]", "1", built), "时时彩衡码星(后三位)[代理] 1.05");
    EXPECT_EQ(mainWindowCaption("", "0", std::nullopt), "时时彩衡码星(后三位) 1.05");
}

}  // namespace
}  // namespace cf::app
