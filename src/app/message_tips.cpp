/*
 * Builds the message request from the stored last-shown time, then runs the fetch and the
 * GBK-to-UTF-8 parse on the service job's worker. The parsed list is handed back through deliver,
 * which stores the current time before the callback sees the list. A failed fetch yields an empty
 * list, so nothing is stored or shown.
 */
#include "app/message_tips.h"

#include "app/config_keys.h"
#include "app/online_service.h"
#include "base/gbk.h"
#include "base/url_encode.h"

namespace cf::app {

std::string lastMessageTime(const base::TExtIniFile& config, const Clock& clock) {
    const std::string stored = readKey(config, config::kTipLastShowDate);
    if (!stored.empty()) return stored;
    // With no stored time this is midnight today moved back kFirstMessageDays days, which is 5 ×
    // 24 × 3600 = 432000 seconds.
    return base::formatDate(clock.now().dateOnly().plusSeconds(-kFirstMessageDays * 24LL * 3600));
}

std::string messageUrl(const base::TExtIniFile& config, const Clock& clock) {
    const std::string url = serviceUrl(config, kMessagePath);
    // The time is URL-encoded and appended as the value of the path's trailing udata= key.
    return url.empty() ? url : url + base::urlEncode(lastMessageTime(config, clock));
}

bool MessageTips::start(Arrived arrived) {
    const std::string url = messageUrl(config_, clock_);
    if (url.empty()) return false;
    return job_.start(
        [this, url, limits = serviceLimits(config_), home = homePage(config_)](std::stop_token stop) {
            const online::Fetched fetched = client_.get(url, stop, {}, limits);
            if (!fetched.status) return online::MessageList{};
            return online::parseMessageList(base::gbkToUtf8(fetched.body), home);
        },
        [this, arrived = std::move(arrived)](online::MessageList messages) { deliver(std::move(messages), arrived); });
}

void MessageTips::deliver(online::MessageList messages, const Arrived& arrived) {
    if (messages.empty()) return;
    // Not kept on a failed save: the same messages then come again.
    (void)writeKey(config_, config::kTipLastShowDate, base::formatDateTime(clock_.now()));
    arrived(std::move(messages));
}

}  // namespace cf::app
