/*
 * Tests BroadcastService against the fixture's local server: where the page URL comes from, when a
 * fetched page is shown, and what is stored after it. It also tests how broadcastHtml treats the
 * page's charset. request starts a fetch, drives the UI queue to the end, and returns the page
 * passed to the show callback, if any.
 */
#include "app/broadcast_service.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/gbk.h"
#include "online_service_fixture.h"

namespace cf::app {
namespace {

const std::string kPath = "/news/broadcast.htm";
// 2026-12-14 01:00:00 UTC and an hour later, as a server sends them.
constexpr std::time_t kModified = 1797210000;
const std::string kModifiedText = "Mon, 14 Dec 2026 01:00:00 GMT";
const std::string kLaterText = "Mon, 14 Dec 2026 02:00:00 GMT";

class BroadcastServiceTest : public test::OnlineServiceTest {
protected:
    // PageUrl holds a path relative to the server base.
    BroadcastServiceTest() { config_.setString("Broadcast", "PageUrl", kPath.substr(1)); }

    std::optional<BroadcastPage> request() {
        std::optional<BroadcastPage> shown;
        EXPECT_TRUE(broadcast_.start([&](const BroadcastPage& page) { shown = page; }));
        runToEnd(broadcast_);
        return shown;
    }
    // "none" tells a missing key apart from any stored value.
    std::string stored(const char* key) const { return config_.readString("Broadcast", key, "none"); }

    BroadcastService broadcast_{client_, config_, clock_, ui_};
};

TEST_F(BroadcastServiceTest, ThePageIsAPathBelowTheServerOrAnAddress) {
    // A relative PageUrl is appended to ServerBase, and an absolute one is used trimmed. An empty
    // PageUrl makes start return false without showing anything, and an empty ServerBase gives no
    // URL for a relative page.
    EXPECT_EQ(broadcastUrl(config_), server_.base() + kPath.substr(1));
    config_.setString("Broadcast", "PageUrl", " http://news.test/b.htm ");
    EXPECT_EQ(broadcastUrl(config_), "http://news.test/b.htm");
    config_.setString("Broadcast", "PageUrl", "");
    EXPECT_FALSE(broadcast_.start([](const BroadcastPage&) { FAIL() << "no page: silent"; }));
    config_.setString("Broadcast", "PageUrl", "b.htm");
    config_.setString("SYSTEM", "ServerBase", "");
    EXPECT_EQ(broadcastUrl(config_), "");
}

// Once a day, and again when the page is newer than the last one shown.
TEST_F(BroadcastServiceTest, ThePageShowsOnceADayAndAgainWhenItChanged) {
    server_.serve(kPath, "<html><body>广播</body></html>");
    server_.setHeader(kPath, "Last-Modified", kModifiedText);
    auto page = request();
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->html, "<html><body>广播</body></html>");
    EXPECT_EQ(page->time, base::localTime(kModified));
    EXPECT_EQ(stored("LastShowDate"), "2026-12-14");
    // The first showing of the day stores only the show date and leaves LastModified unset.
    EXPECT_EQ(stored("LastModified"), "none");

    ASSERT_TRUE(request().has_value());  // newer than the default a week back
    EXPECT_EQ(stored("LastModified"), base::formatDateTime(base::localTime(kModified)));
    // Same day and no newer page, so the page is not shown.
    EXPECT_FALSE(request().has_value());

    server_.setHeader(kPath, "Last-Modified", kLaterText);
    // A later Last-Modified header shows the page once more, and the repeat after it does not.
    EXPECT_TRUE(request().has_value());
    EXPECT_FALSE(request().has_value());
}

TEST_F(BroadcastServiceTest, APageWithoutItsTimeIsAsOldAsTheRequest) {
    server_.serve(kPath, "x");
    config_.setString("Broadcast", "LastShowDate", "2026-12-14");
    config_.setString("Broadcast", "LastModified", "2026-12-14 09:00:00");
    const auto page = request();
    ASSERT_TRUE(page.has_value());
    // Without a Last-Modified header, the page takes the clock's time of 09:30, later than the
    // stored 09:00, so it shows although it already showed today.
    EXPECT_EQ(page->time, clock_.time);
    EXPECT_EQ(stored("LastModified"), "2026-12-14 09:30:00");
}

TEST_F(BroadcastServiceTest, AFailedFetchShowsAndKeepsNothing) {
    // Nothing is served at the path, so the fetch fails and no show date is stored.
    EXPECT_FALSE(request().has_value());
    EXPECT_EQ(stored("LastShowDate"), "none");
}

TEST(BroadcastHtml, AGbPageIsConvertedAndOthersKept) {
    const std::string gb = base::utf8ToGbk("<meta charset=\"GB2312\"><p>系统广播</p>");
    // GB2312, GBK and GB18030 pages, with their charset written in any of these forms, come back
    // as UTF-8. A UTF-8 page and a charset with no value are returned as they are.
    EXPECT_EQ(broadcastHtml(gb), "<meta charset=\"GB2312\"><p>系统广播</p>");
    const std::string gbk = base::utf8ToGbk("<meta content=\"text/html; charset=gbk\">广播");
    EXPECT_EQ(broadcastHtml(gbk), "<meta content=\"text/html; charset=gbk\">广播");
    EXPECT_EQ(broadcastHtml(base::utf8ToGbk("<meta charset='gb18030'>广播")), "<meta charset='gb18030'>广播");
    EXPECT_EQ(broadcastHtml("<meta charset=utf-8>广播"), "<meta charset=utf-8>广播");
    EXPECT_EQ(broadcastHtml("charset="), "charset=");
}

}  // namespace
}  // namespace cf::app
