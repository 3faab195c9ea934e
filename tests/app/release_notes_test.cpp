/*
 * Checks ReleaseNotes fetching over the test server. The notes arrive decoded from GBK, and each
 * failure, whether a missing file or an empty address, reports the same failure text.
 */
#include "app/release_notes.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/gbk.h"
#include "online_service_fixture.h"

namespace cf::app {
namespace {

class ReleaseNotesTest : public test::OnlineServiceTest {
protected:
    ReleaseNotes notes_{client_, ui_};

    // start must accept even an empty address; "not finished" marks a callback that never ran.
    std::string fetch(const std::string& address) {
        std::optional<std::string> text;
        EXPECT_TRUE(notes_.start(config_, address, [&](std::string t) { text = std::move(t); }));
        runToEnd(notes_);
        return text.value_or("not finished");
    }
};

TEST_F(ReleaseNotesTest, TheNotesOrTheFailureText) {
    server_.serve("/notes.txt", base::utf8ToGbk("修正了过滤\r\n"));
    EXPECT_EQ(fetch(server_.base() + "notes.txt"), "修正了过滤\r\n");
    EXPECT_EQ(fetch(server_.base() + "missing.txt"), "更新说明下载失败。");
    EXPECT_EQ(fetch(""), "更新说明下载失败。");
}

}  // namespace
}  // namespace cf::app
