/*
 * Tests how pop-up messages are fetched from the local feed server: how the request URL is built,
 * how a reply is parsed into records that TipSequence shows in order, and what happens when
 * nothing usable arrives. Each request starts the service and runs the UI queue until it stops.
 * Only a received list updates the stored last-shown time.
 */
#include "app/message_tips.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/tip_sequence.h"
#include "base/gbk.h"
#include "online_service_fixture.h"

namespace cf::app {
namespace {

const std::string kPath = "/data/Soft/SoftPopMessage.asp";

class MessageTipsTest : public test::OnlineServiceTest {
protected:
    MessageTips tips_{client_, config_, clock_, ui_};

    // Returns the list passed to the callback, or nothing if the callback never runs.
    std::optional<online::MessageList> request() {
        std::optional<online::MessageList> arrived;
        EXPECT_TRUE(tips_.start([&](online::MessageList messages) { arrived = std::move(messages); }));
        runToEnd(tips_);
        return arrived;
    }
    std::string stored() const { return config_.readString("MsnTip", "LastShowDate", "none"); }
};

TEST_F(MessageTipsTest, TheRequestAsksSinceTheLastMessagesOrFiveDaysBack) {
    // With no stored time, the date sent is five days before the clock, with its dashes escaped as
    // %2D.
    EXPECT_EQ(messageUrl(config_, clock_), server_.base() + std::string(kPath.substr(1)) +
                                               "?softid=84&ver=1.05&udata=2026%2D12%2D09");
    config_.setString("MsnTip", "LastShowDate", "2026-12-14 08:00:00");
    EXPECT_EQ(lastMessageTime(config_, clock_), "2026-12-14 08:00:00");
    // An empty server base gives an empty URL, and start then refuses without calling back.
    config_.setString("SYSTEM", "ServerBase", "");
    EXPECT_EQ(messageUrl(config_, clock_), "");
    EXPECT_FALSE(tips_.start([](online::MessageList) { FAIL() << "no server: silent"; }));
}

TEST_F(MessageTipsTest, ThreeMessagesArriveAndAreShownOneAfterAnother) {
    // Records split on "@_@" and fields on "|", and "$_$" in a body becomes CR LF. An empty link
    // falls back to the configured home page.
    server_.serve(kPath, base::utf8ToGbk("一|甲|http://1/@_@二|乙|@_@三|丙$_$丁|http://3/"));
    config_.setString("SYSTEM", "HomePage", "http://home/");
    const auto arrived = request();
    ASSERT_TRUE(arrived.has_value());
    // The stored time is the clock's time when the list arrives.
    EXPECT_EQ(stored(), "2026-12-14 09:30:00");

    TipSequence tips(*arrived);
    std::vector<online::MessageRecord> shown;
    do shown.push_back(tips.current());
    while (tips.next());
    EXPECT_TRUE(tips.done());
    EXPECT_EQ(shown, (online::MessageList{{"一", "甲", "http://1/"}, {"二", "乙", "http://home/"},
                                          {"三", "丙\r\n丁", "http://3/"}}));
    EXPECT_FALSE(tips.next());
}

// No answer, a late one or one without messages: nothing shown, nothing kept.
TEST_F(MessageTipsTest, WithoutMessagesNothingIsShown) {
    EXPECT_FALSE(request().has_value());
    server_.serve(kPath, "<html><body>Error 500</body></html>");
    EXPECT_FALSE(request().has_value());
    // A one-second timeout against a sixty-second reply counts as no answer.
    config_.setInteger("SYSTEM", "OnlineTimeout", 1);
    server_.serveSlowly(kPath, "一|甲|", std::chrono::seconds(60));
    EXPECT_FALSE(request().has_value());
    EXPECT_EQ(stored(), "none");
}

TEST(TipPlace, BottomRightOfTheScreen) {
    // The tip sits 8 pixels in from the right edge (1920-300-8) and 30 pixels up from the bottom
    // (1080-200-30).
    EXPECT_EQ(tipPlace(1920, 1080, 300, 200), (TipPlace{1612, 850}));
}

}  // namespace
}  // namespace cf::app
