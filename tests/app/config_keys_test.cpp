/*
 * Reads each typed key from a missing config file and gets its default. It then writes two keys
 * and checks the exact bytes: a new SYSTEM section with CRLF lines in write order, and true stored
 * as "1 " with a trailing space. A fresh TExtIniFile reads both values back.
 */
#include "app/config_keys.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace cf::app {
namespace {

TEST(ConfigKeys, MissingFileGivesEveryDefaultAndFirstWriteCreatesIt) {
    test::TempDir dir;
    base::TExtIniFile ini(dir / std::string(kConfigFileName));
    EXPECT_EQ(readKey(ini, config::kCurLotteryId), 1);
    EXPECT_EQ(readKey(ini, config::kTopData), "500");
    EXPECT_EQ(readKey(ini, config::kUserFolder), ".\\user");
    EXPECT_TRUE(readKey(ini, config::kUseSysProxy));
    EXPECT_FALSE(readKey(ini, config::kKeepData));
    EXPECT_EQ(readKey(ini, config::kServerBase), "");

    ASSERT_TRUE(writeKey(ini, config::kKeepData, true));
    ASSERT_TRUE(writeKey(ini, config::kCurLotteryId, 7));
    EXPECT_EQ(test::readBytes(ini.fileName()), "[SYSTEM]\r\nKeepData=1 \r\nCurLotteryID=7\r\n");
    base::TExtIniFile again(ini.fileName());
    EXPECT_TRUE(readKey(again, config::kKeepData));
    EXPECT_EQ(readKey(again, config::kCurLotteryId), 7);
}

}  // namespace
}  // namespace cf::app
