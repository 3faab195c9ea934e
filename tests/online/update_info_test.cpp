/*
 * Tests the update answer. parseUpdateInfo reads "name=value" entries separated by ";", matches
 * names without regard to case and trims values, and text without entries gives an empty
 * UpdateInfo. The offersUpdate cases place the own version at 1.05. Only a number with at most two
 * decimals above it is offered, so "1.050", "1.0.10" and "1.1x" are not.
 */
#include "online/update_info.h"

#include <gtest/gtest.h>

namespace cf::online {
namespace {

TEST(UpdateInfo, EntriesBySemicolonNamesWithoutCase) {
    EXPECT_EQ(parseUpdateInfo("Version=1.1; url=http://h/setup.exe;info=http://h/notes.txt;"),
              (UpdateInfo{"1.1", "http://h/setup.exe", "http://h/notes.txt"}));
    EXPECT_EQ(parseUpdateInfo("<html>oops</html>"), UpdateInfo{});
}

TEST(UpdateInfo, OnlyAShortDecimalAboveTheOwnVersionOffersAnUpdate) {
    const struct {
        const char* version;
        bool offered;
    } cases[] = {{"1.05", false}, {"1.1", true},  {"1.0.10", false}, {"", false},    {"1.050", false},
                 {"2", true},     {"1.06", true}, {"abc", false},    {"1.1x", false}, {"10.00", true}};
    for (const auto& c : cases) EXPECT_EQ(offersUpdate(c.version), c.offered) << c.version;
}

}  // namespace
}  // namespace cf::online
