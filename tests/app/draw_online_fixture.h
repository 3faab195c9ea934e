#pragma once
// A draw database with a draw-data server on 127.0.0.1, a direct HTTP client
// and fake dialogs, for the online workflows.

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
};

}  // namespace cf::test
