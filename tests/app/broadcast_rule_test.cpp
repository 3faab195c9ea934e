/*
 * Checks decideBroadcast and storeBroadcast. decideBroadcast takes the stored LastModified and
 * LastShowDate in the Broadcast section and the page's time, and decides whether to show the page
 * and what to store. storeBroadcast writes those two keys so they read back from the file.
 */
#include "app/broadcast_rule.h"

#include <gtest/gtest.h>

#include "online_service_fixture.h"

namespace cf::app {
namespace {

TEST(BroadcastRule, OnceADayAndAgainForANewerBroadcast) {
    test::SetClock clock;  // 2026-12-14 09:30:00
    const base::DateTime newer{2026, 12, 14, 9, 0, 0};
    const base::DateTime older{2026, 12, 14, 7, 0, 0};
    const struct {
        const char* lastModified;
        const char* lastShowDate;
        base::DateTime requested;
        BroadcastDecision decision;
    } cases[] = {
        {"", "", base::DateTime{}, {}},
        {"", "", older, {true, std::nullopt, "2026-12-14"}},
        {"2026-12-14 08:00:00", "2026-12-13", older, {true, std::nullopt, "2026-12-14"}},
        {"2026-12-14 08:00:00", "2026-12-14", older, {}},
        {"2026-12-14 09:00:00", "2026-12-14", newer, {}},
        {"2026-12-14 08:00:00", "2026-12-14", newer, {true, "2026-12-14 09:00:00", "2026-12-14"}},
        {"garbage", "2026-12-14", older, {true, "2026-12-14 07:00:00", "2026-12-14"}},  // read as a week ago
    };
    for (const auto& c : cases) {
        base::TExtIniFile config("unused.ini", base::TExtIniFile::Start::Empty);
        // Writes stay in memory, so nothing reaches the unused file.
        config.setSaveOnWrite(false);
        if (*c.lastModified) config.setString("Broadcast", "LastModified", c.lastModified);
        if (*c.lastShowDate) config.setString("Broadcast", "LastShowDate", c.lastShowDate);
        // A default page time decides nothing. A show date other than today shows the page and
        // stores today's date. On today's date the page shows again only when it is newer than
        // LastModified, and then that time is stored too.
        EXPECT_EQ(decideBroadcast(config, clock, c.requested), c.decision)
            << c.lastModified << " / " << c.lastShowDate << " / " << base::formatDateTime(c.requested);
    }
}

TEST(BroadcastRule, TheDecisionIsStored) {
    test::TempDir dir;
    base::TExtIniFile config(dir / "sschmx.ini");
    ASSERT_TRUE(storeBroadcast(config, {true, "2026-12-14 09:00:00", "2026-12-14"}));
    base::TExtIniFile again(dir / "sschmx.ini");
    EXPECT_EQ(again.readString("Broadcast", "LastModified", ""), "2026-12-14 09:00:00");
    EXPECT_EQ(again.readString("Broadcast", "LastShowDate", ""), "2026-12-14");
}

}  // namespace
}  // namespace cf::app
