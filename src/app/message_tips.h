#pragma once
// The message tips request (TMsnDownThread): the server's messages since the
// last ones that arrived, fetched and parsed on a worker. When at least one
// arrived, the time is kept as "MsnTip"/"LastShowDate" and the list reaches
// the UI thread whole, which shows the tip window.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "app/clock.h"
#include "app/service_job.h"
#include "base/ext_ini_file.h"
#include "online/http_client.h"
#include "online/message_list.h"

namespace cf::app {

inline constexpr std::string_view kMessagePath = "data/Soft/SoftPopMessage.asp?softid=84&ver=1.05&udata=";
// Days back the first request reaches.
inline constexpr int kFirstMessageDays = 5;
// The main window asks this long after it is shown, then at every interval.
inline constexpr std::chrono::seconds kFirstMessageDelay{5};
inline constexpr std::chrono::minutes kMessageInterval{30};

// The stored time of the last messages, else today's date 5 days back.
std::string lastMessageTime(const base::TExtIniFile& config, const Clock& clock);
// Empty when no server is configured.
std::string messageUrl(const base::TExtIniFile& config, const Clock& clock);

class MessageTips {
public:
    // Only with at least one message; a failed, empty or malformed answer
    // shows nothing.
    using Arrived = std::function<void(online::MessageList messages)>;

    MessageTips(online::HttpClient client, base::TExtIniFile& config, const Clock& clock, UiPoster& ui)
        : client_(std::move(client)), config_(config), clock_(clock), job_(ui) {}

    // False when no server is configured or the last request still runs.
    bool start(Arrived arrived);
    bool running() const { return job_.running(); }

private:
    void deliver(online::MessageList messages, const Arrived& arrived);

    const online::HttpClient client_;
    base::TExtIniFile& config_;
    const Clock& clock_;
    ServiceJob<online::MessageList> job_;  // last: its worker ends before the rest goes
};

}  // namespace cf::app
