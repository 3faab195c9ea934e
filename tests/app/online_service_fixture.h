#pragma once
// A server on 127.0.0.1 as the configured server base, a configuration in a
// temporary folder, a settable clock and the queue that stands in for the
// UI thread, for the advertisement, message and update services.

#include <string>

#include "app/call_queue.h"
#include "app/clock.h"
#include "app/config_keys.h"
#include "base/ext_ini_file.h"
#include "online/feed_server.h"
#include "online/http_client.h"
#include "support/temp_dir.h"

namespace cf::test {

class SetClock : public app::Clock {
public:
    base::DateTime time{2026, 12, 14, 9, 30, 0};
    base::DateTime now() const override { return time; }
};

class OnlineServiceTest : public ::testing::Test {
protected:
    OnlineServiceTest() { config_.setString("SYSTEM", "ServerBase", server_.base()); }

    // Runs the UI thread's calls until `running` turns false.
    template <typename Service>
    void runToEnd(const Service& service) {
        ui_.runUntil([&] { return !service.running(); });
    }

    TempDir dir_;
    FeedServer server_;
    base::TExtIniFile config_{dir_ / "sschmx.ini"};
    SetClock clock_;
    online::HttpClient client_{{online::ProxySettings::Mode::None, "", ""}};
    app::CallQueue ui_;
};

}  // namespace cf::test
