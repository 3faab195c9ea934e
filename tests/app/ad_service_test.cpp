/*
 * Tests the advertisement download. start() fetches the list from the configured server, saves
 * each picture as ~adN.jpg in the folder, rewrites ad.dat with the local names and hands the list
 * to a callback. When no usable list arrives, the kept ad.dat is delivered instead and nothing is
 * written. runToEnd drives the service until it finishes.
 */
#include "app/ad_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "base/gbk.h"
#include "base/text_file.h"
#include "online_service_fixture.h"

namespace cf::app {
namespace {

using namespace std::chrono_literals;

const std::string kListPath = "/data/ad/softad.asp";

class AdServiceTest : public test::OnlineServiceTest {
protected:
    std::filesystem::path folder_ = dir_ / "soft" / "ad";
    AdService service_{client_, ui_};

    // Starts the service, runs it to the end and returns the list it delivered; if none was
    // delivered the test fails and an empty list comes back.
    online::AdList activate() {
        std::optional<online::AdList> ads;
        EXPECT_TRUE(service_.start(config_, folder_, [&](online::AdList list) { ads = std::move(list); }));
        runToEnd(service_);
        EXPECT_TRUE(ads.has_value());
        return ads.value_or(online::AdList{});
    }
    // Encoded in GBK like a server list; ad1's picture path has an upper-case A, and ad2's
    // staytime is not a number.
    std::string listOfTwo() const {
        return base::utf8ToGbk("ad1.image=" + server_.base() + "pic/A.jpg\r\nad1.text=第一\r\nad1.url=http://a/\r\n"
                               "ad1.staytime=3\r\nad2.image=" + server_.base() + "pic/b.jpg\r\nad2.text=第二\r\n"
                               "ad2.url=http://b/\r\nad2.staytime=x\r\n");
    }
    // A previously saved state: one ad whose picture ok.jpg lies in the folder.
    void keepOneAd() {
        std::filesystem::create_directories(folder_);
        test::writeBytes(folder_ / "ok.jpg", "old");
        ASSERT_TRUE(base::writeTextLines(folder_ / "ad.dat",
                                         {"ad1.image=ok.jpg", "ad1.text=旧", "ad1.url=http://old/", "ad1.staytime=4"}));
    }
    std::vector<std::string> folderFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AdServiceTest, ListAndPicturesArriveAndTheFileIsRewritten) {
    server_.serve(kListPath, listOfTwo());
    server_.serve("/pic/a.jpg", "AAA");  // the source is lower-cased
    server_.serve("/pic/b.jpg", "BBB");
    const online::AdList ads = activate();
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0].text, "第一");
    // The unparsable staytime x comes out as 2, and that value is also written back to ad.dat.
    EXPECT_EQ(ads[1].stayTime, 2);
    EXPECT_EQ(test::readBytes(folder_ / "~ad1.jpg"), "AAA");
    EXPECT_EQ(test::readBytes(folder_ / "~ad2.jpg"), "BBB");
    EXPECT_EQ(base::readTextLines(folder_ / "ad.dat"),
              (std::vector<std::string>{"ad1.image=~ad1.jpg", "ad1.text=第一", "ad1.url=http://a/", "ad1.staytime=3",
                                        "ad2.image=~ad2.jpg", "ad2.text=第二", "ad2.url=http://b/",
                                        "ad2.staytime=2"}));
}

// b.jpg is not served: both ads are still delivered and ~ad1.jpg is saved, but ad.dat keeps its
// old first line.
TEST_F(AdServiceTest, AMissingPictureKeepsTheOldFile) {
    keepOneAd();
    server_.serve(kListPath, listOfTwo());
    server_.serve("/pic/a.jpg", "AAA");
    EXPECT_EQ(activate().size(), 2u);
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"ad.dat", "ok.jpg", "~ad1.jpg"}));
    EXPECT_EQ(base::readTextLines(folder_ / "ad.dat")->front(), "ad1.image=ok.jpg");
}

// A server that is down, answers too late or sends something else: the kept
// list, and nothing written.
TEST_F(AdServiceTest, WithoutAUsableListTheKeptOneServes) {
    keepOneAd();
    const auto kept = [&](std::string_view why) {
        const online::AdList ads = activate();
        ASSERT_EQ(ads.size(), 1u) << why;
        EXPECT_EQ(ads[0], (online::AdRecord{"ok.jpg", folder_ / "ok.jpg", "旧", "http://old/", 4})) << why;
        EXPECT_EQ(folderFiles(), (std::vector<std::string>{"ad.dat", "ok.jpg"})) << why;
    };
    kept("no list on the server");
    server_.serve(kListPath, "<html>\r\n<body>\r\nbusy\r\n</body>\r\n</html>\r\n");
    kept("malformed list");
    // A one-second timeout against a 60-second answer; the kept list must arrive well within 30
    // seconds.
    config_.setInteger("SYSTEM", "OnlineTimeout", 1);
    server_.serveSlowly(kListPath, listOfTwo(), 60s);
    const auto start = std::chrono::steady_clock::now();
    kept("slow server");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    {
        test::FeedServer gone;
        config_.setString("SYSTEM", "ServerBase", gone.base());
    }
    kept("server down");
    // An empty base address also falls back to the kept list.
    config_.setString("SYSTEM", "ServerBase", "");
    kept("no server configured");
}

}  // namespace
}  // namespace cf::app
