/*
 * Checks that reading the assistant settings from an ini file falls back to defaults for missing
 * keys, where the dialog's defaults differ from the assistant's only in the first value. It also
 * checks that written settings land under the SYSTEM keys and read back equal.
 */
#include "app/assistant_settings.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace cf::app {
namespace {

TEST(AssistantSettings, MissingKeysGiveTheAssistantsDefaultsAndTheDialogsOwn) {
    test::TempDir dir;
    base::TExtIniFile ini(dir / "sschmx.ini");
    EXPECT_EQ(readAssistantSettings(ini), (AssistantSettings{50, 1, 255, 16777215}));
    EXPECT_EQ(readAssistantSettings(ini, assistantDialogDefaults()), (AssistantSettings{30, 1, 255, 16777215}));
}

TEST(AssistantSettings, WrittenKeysReadBackUnderTheirNames) {
    test::TempDir dir;
    base::TExtIniFile ini(dir / "sschmx.ini");
    const AssistantSettings s{120, 3, 65280, 0};
    ASSERT_TRUE(writeAssistantSettings(ini, s));
    base::TExtIniFile again(ini.fileName());
    EXPECT_EQ(again.readInteger("SYSTEM", "StatIssue", 0), 120);
    EXPECT_EQ(again.readInteger("SYSTEM", "LineWidth", 0), 3);
    EXPECT_EQ(again.readInteger("SYSTEM", "LineColor", 0), 65280);
    // The fallback here is 1, so reading 0 shows that BgColor really was written.
    EXPECT_EQ(again.readInteger("SYSTEM", "BgColor", 1), 0);
    EXPECT_EQ(readAssistantSettings(again), s);
}

}  // namespace
}  // namespace cf::app
