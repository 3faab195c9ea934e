#pragma once
// A draw database with a draw-data server on 127.0.0.1, a direct HTTP client,
// fake dialogs and the queue that stands in for the UI thread, for the online
// workflows.

#include "app/call_queue.h"
#include "data/draw_test_db.h"
#include "online/feed_server.h"
#include "online/http_client.h"
#include "support/fake_dialogs.h"

namespace cf::test {

class DrawOnlineTest : public DrawDbTest {
protected:
    using Shown = FakeDialogs::Shown;

    FeedServer server_;
    online::HttpClient client_{{online::ProxySettings::Mode::None, "", ""}};
    FakeDialogs dialogs_;
    app::CallQueue ui_;  // the test's thread plays the UI thread
};

}  // namespace cf::test
