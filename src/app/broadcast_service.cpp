/*
 * Builds the broadcast address from the config and fetches the page on a ServiceJob worker,
 * converting GB-declared pages to UTF-8. The job then hands the page to deliver, which runs the
 * broadcast rule, stores its keys and calls Show only when the rule says so.
 */
#include "app/broadcast_service.h"

#include "app/broadcast_rule.h"
#include "app/config_keys.h"
#include "app/online_config.h"
#include "app/online_service.h"
#include "base/ascii_case.h"
#include "base/gbk.h"
#include "base/trim.h"

namespace cf::app {

std::string broadcastUrl(const base::TExtIniFile& config) {
    const std::string page = base::trimmed(readKey(config, config::kBroadcastPage), base::kWhiteSpace);
    // An empty setting, or a full address containing "://", is returned as it stands; anything
    // else goes to serviceUrl as a path.
    if (page.empty() || page.find("://") != std::string::npos) return page;
    return serviceUrl(config, page);
}

std::string broadcastHtml(const std::string& body) {
    // Only the first 1024 bytes, lowercased, are searched; quotes and blanks after "charset=" are
    // skipped, and any name beginning "gb" converts the whole body.
    const std::string head = base::lowerAscii(body.substr(0, 1024));
    const auto charset = head.find("charset=");
    if (charset == std::string::npos) return body;
    const auto name = head.find_first_not_of("\"' ", charset + 8);
    const bool gb = name != std::string::npos && head.compare(name, 2, "gb") == 0;
    return gb ? base::gbkToUtf8(body) : body;
}

bool BroadcastService::start(Show show) {
    const std::string url = broadcastUrl(config_);
    if (url.empty()) return false;
    // Taken on the calling thread before the fetch, so a page without Last-Modified gets the time
    // it was asked for.
    const base::DateTime requested = clock_.now();
    return job_.start(
        [this, url, requested, limits = serviceLimits(config_)](std::stop_token stop) {
            const online::Fetched fetched = client_.get(url, stop, {}, limits);
            // A failed fetch yields the empty page, whose zero time makes deliver show nothing.
            if (!fetched.status) return BroadcastPage{};
            const base::DateTime time = fetched.modified < 0 ? requested : base::localTime(fetched.modified);
            return BroadcastPage{url, broadcastHtml(fetched.body), time};
        },
        [this, show = std::move(show)](BroadcastPage page) { deliver(page, show); });
}

// A failed fetch hands over the empty page, whose zero time asks for nothing.
void BroadcastService::deliver(const BroadcastPage& page, const Show& show) {
    const BroadcastDecision decision = decideBroadcast(config_, clock_, page.time);
    (void)storeBroadcast(config_, decision);
    if (decision.show) show(page);
}

}  // namespace cf::app
