/*
 * Tests HttpClient against the in-process FeedServer on 127.0.0.1. get returns a Fetched with a
 * status and a body. A failed status carries a message, and the body stays empty when a transfer
 * is cut off. download writes the file only once the whole answer has arrived and reports its
 * progress along the way. A stop token ends a transfer that is under way or waiting. The tests
 * also cover a closed port and a configured proxy.
 */
#include "online/http_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <thread>

#include "online/feed_server.h"
#include "support/temp_dir.h"

namespace cf::online {
namespace {

// Connects directly, with no proxy.
const ProxySettings kDirect{ProxySettings::Mode::None, "", ""};

TEST(HttpClient, GetsDocumentsAndFailsOnMissingOnes) {
    test::FeedServer server;
    server.serve("/a.txt", "hello");
    const HttpClient client(kDirect);
    const Fetched fetched = client.get(server.base() + "a.txt");
    ASSERT_TRUE(fetched.status) << fetched.status.message();
    EXPECT_EQ(fetched.body, "hello");
    const Fetched missing = client.get(server.base() + "b.txt");
    EXPECT_FALSE(missing.status);
    // FeedServer answers 404 for any path it was not given, and the client puts that status into
    // its message.
    EXPECT_NE(missing.status.message().find("404"), std::string::npos);
}

// A server answering too much or without end is cut off with a message, not
// taken whole into memory or waited for.
TEST(HttpClient, TooMuchOrEndlessAnswersEndWithAMessage) {
    test::FeedServer server;
    // A 50 MB body is well past the 4 MB text limit.
    server.serve("/big.xml", std::string(50 << 20, 'x'));
    // Endless 64 KB chunks with no pause pass the size limit after 64 chunks, without the answer
    // ever ending.
    server.serveWithoutEnd("/endless.xml", std::string(64 << 10, 'y'), std::chrono::milliseconds(0));
    // One byte every 200 ms never comes near the 4 MB limit, so only the 1-second time limit can
    // end it.
    server.serveWithoutEnd("/trickle.xml", "z", std::chrono::milliseconds(200));
    const HttpClient client(kDirect);
    const struct {
        const char* path;
        TransferLimits limits;
        const char* says;
    } cases[] = {
        {"big.xml", kTextLimits, "超过 4 MB 的上限"},
        {"endless.xml", kTextLimits, "超过 4 MB 的上限"},
        {"trickle.xml", TransferLimits{4 << 20, std::chrono::seconds(1)}, "1 秒内没有传完"},
    };
    for (const auto& c : cases) {
        const Fetched fetched = client.get(server.base() + c.path, {}, {}, c.limits);
        ASSERT_FALSE(fetched.status) << c.path;
        EXPECT_NE(fetched.status.message().find(c.says), std::string::npos) << fetched.status.message();
        EXPECT_TRUE(fetched.body.empty()) << c.path;
    }
}

TEST(HttpClient, DownloadReplacesTheFileOnlyWhenItArrived) {
    test::FeedServer server;
    const std::string body(100000, 'x');
    server.serve("/big.bin", body);
    test::TempDir dir;
    const auto file = dir / "target.bin";
    test::writeBytes(file, "old");
    std::int64_t lastReceived = 0, lastTotal = 0;
    const HttpClient client(kDirect);
    // The progress callback gets the bytes received and the total, and its last call reports
    // 100000 of 100000.
    ASSERT_TRUE(client.download(server.base() + "big.bin", file, {}, [&](std::int64_t received, std::int64_t total) {
        lastReceived = received;
        lastTotal = total;
    }));
    EXPECT_EQ(test::readBytes(file), body);
    EXPECT_EQ(lastReceived, 100000);
    EXPECT_EQ(lastTotal, 100000);
    // The 404 fails the download, and the file keeps the body from the previous download.
    EXPECT_FALSE(client.download(server.base() + "none.bin", file));
    EXPECT_EQ(test::readBytes(file), body);
}

TEST(HttpClient, AStoppedDownloadFailsAndLeavesTheFile) {
    test::FeedServer server;
    server.serve("/big.bin", std::string(100000, 'x'));
    test::TempDir dir;
    const auto file = dir / "target.bin";
    test::writeBytes(file, "old");
    std::stop_source stop;
    // Stop is requested before the call, so the download fails and the old content stays.
    stop.request_stop();
    EXPECT_FALSE(HttpClient(kDirect).download(server.base() + "big.bin", file, stop.get_token()));
    EXPECT_EQ(test::readBytes(file), "old");
}

// The server would answer only after a minute: a stop request must end the
// wait on the silent connection, not the answer.
TEST(HttpClient, AStopEndsAFetchThatWaitsForTheServer) {
    test::FeedServer server;
    server.serveSlowly("/slow.xml", "late", std::chrono::minutes(1));
    std::stop_source stop;
    std::optional<Fetched> fetched;
    std::thread fetching([&] { fetched.emplace(HttpClient(kDirect).get(server.base() + "slow.xml", stop.get_token())); });
    // Waiting until the server has the request makes sure the stop ends a wait that has begun. The
    // server's one-minute delay would otherwise hold the thread.
    server.waitForRequest("/slow.xml");
    stop.request_stop();
    fetching.join();
    EXPECT_FALSE(fetched->status);
    EXPECT_TRUE(fetched->body.empty());
}

TEST(HttpClient, UnreachableServerAndConfiguredProxy) {
    int closedPort = 0;
    {
        test::FeedServer gone;
        closedPort = std::stoi(gone.base().substr(17));
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(closedPort) + "/a.txt";
    // A 2-second timeout keeps the test short if the connection attempt hangs.
    EXPECT_FALSE(HttpClient(kDirect, std::chrono::seconds(2)).get(url).status);
    // Through a "proxy" that is the test server itself: the request reaches it.
    test::FeedServer proxy;
    proxy.serve("http://example.invalid/a.txt", "via proxy");  // a proxy is asked for the whole address
    const ProxySettings configured{ProxySettings::Mode::Configured, "127.0.0.1", proxy.base().substr(17, 5)};
    const Fetched fetched = HttpClient(configured).get("http://example.invalid/a.txt");
    ASSERT_TRUE(fetched.status) << fetched.status.message();
    EXPECT_EQ(fetched.body, "via proxy");
}

}  // namespace
}  // namespace cf::online
