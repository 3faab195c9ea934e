/*
 * Tests where the planner's configuration file lives and how its home page is read.
 */
#include "app/planner_config.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace cf::app {
namespace {

TEST(PlannerConfig, LivesInTheUsersConfigurationFolder) {
    // A given first path is the base; without it, ".config" under the home folder is used.
    EXPECT_EQ(plannerConfigPath({"/xdg", "/home/u"}), std::filesystem::path("/xdg/betplanner/betplanner.ini"));
    EXPECT_EQ(plannerConfigPath({std::nullopt, "/home/u"}),
              std::filesystem::path("/home/u/.config/betplanner/betplanner.ini"));
}

TEST(PlannerConfig, TheHomePageIsEmptyUntilSet) {
    test::TempDir dir;
    const auto file = dir / "betplanner.ini";
    EXPECT_EQ(plannerHomePage(base::TExtIniFile(file)), "");
    EXPECT_FALSE(std::filesystem::exists(file));  // reading writes nothing
    // Spaces around the value are trimmed.
    test::writeBytes(file, "[SYSTEM]\r\nHomePage= https://plans.example/3d \r\n");
    EXPECT_EQ(plannerHomePage(base::TExtIniFile(file)), "https://plans.example/3d");
}

}  // namespace
}  // namespace cf::app
