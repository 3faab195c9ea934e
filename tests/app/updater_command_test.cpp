/*
 * Checks how the updater is launched. Blanks in the program path and setup address become '?',
 * followed by the program title and "1". Without a configured updater, the setup address is opened
 * instead.
 */
#include "app/updater_command.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

TEST(UpdaterCommand, BlanksInTheArgumentsBecomeQuestionMarks) {
    EXPECT_EQ(updaterArguments("/home/u/My Programs/code filter/codefilter", "http://h/new setup.exe"),
              (std::vector<std::string>{"/home/u/My?Programs/code?filter/codefilter", "http://h/new?setup.exe",
                                        "时时彩衡码星(后三位)", "1"}));
}

TEST(UpdaterCommand, TheConfiguredUpdaterElseTheBrowser) {
    base::TExtIniFile config("unused.ini", base::TExtIniFile::Start::Empty);
    EXPECT_EQ(updateStep(config, "/p/codefilter", "http://h/setup.exe"),
              (UpdateStep{UpdateStep::Kind::OpenAddress, "", {}, "http://h/setup.exe"}));
    config.setString("SYSTEM", "UpdaterCommand", "/opt/up date/updater");
    // The configured updater path keeps its blank; only the arguments are rewritten.
    EXPECT_EQ(updateStep(config, "/p q/codefilter", "http://h/setup.exe"),
              (UpdateStep{UpdateStep::Kind::RunUpdater, "/opt/up date/updater",
                          {"/p?q/codefilter", "http://h/setup.exe", "时时彩衡码星(后三位)", "1"}, ""}));
}

}  // namespace
}  // namespace cf::app
