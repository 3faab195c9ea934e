#pragma once
// The broadcast request: the configured page fetched on a worker. Its time is
// the page's Last-Modified, or the moment of the request when the server sends
// none; the broadcast rule then decides, on the UI thread, whether it shows.

#include <functional>
#include <string>

#include "app/clock.h"
#include "app/service_job.h"
#include "base/date_time.h"
#include "base/ext_ini_file.h"
#include "online/http_client.h"

namespace cf::app {

struct BroadcastPage {
    std::string url;
    std::string html;  // UTF-8
    base::DateTime time;
};

// "Broadcast"/"PageUrl": an address, or a path below the server base; empty
// when none is configured (or a path without a server).
std::string broadcastUrl(const base::TExtIniFile& config);

// The page's text as UTF-8: a page that declares a GB charset is converted.
std::string broadcastHtml(const std::string& body);

class BroadcastService {
public:
    // Only when the page arrived and the rule shows it.
    using Show = std::function<void(const BroadcastPage& page)>;

    BroadcastService(online::HttpClient client, base::TExtIniFile& config, const Clock& clock, UiPoster& ui)
        : client_(std::move(client)), config_(config), clock_(clock), job_(ui) {}

    // False when no page is configured or the last request still runs.
    bool start(Show show);
    bool running() const { return job_.running(); }

private:
    void deliver(const BroadcastPage& page, const Show& show);

    const online::HttpClient client_;
    base::TExtIniFile& config_;
    const Clock& clock_;
    ServiceJob<BroadcastPage> job_;  // last: its worker ends before the rest goes
};

}  // namespace cf::app
