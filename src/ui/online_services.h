#pragma once
// The main window's online requests (update check, message tips, broadcast)
// and the poster that brings their answers to the UI thread. Going away stops and
// waits for their workers, so closing during a fetch neither hangs nor
// crashes.

#include "app/broadcast_service.h"
#include "app/clock.h"
#include "app/message_tips.h"
#include "app/online_config.h"
#include "app/update_check.h"
#include "base/ext_ini_file.h"
#include "ui/qt_poster.h"

namespace cf::ui {

struct OnlineServices {
    OnlineServices(base::TExtIniFile& config, const app::Clock& clock)
        : updates(online::HttpClient(app::proxySettings(config)), poster),
          messages(online::HttpClient(app::proxySettings(config)), config, clock, poster),
          broadcast(online::HttpClient(app::proxySettings(config)), config, clock, poster) {}

    bool busy() const { return updates.running() || messages.running() || broadcast.running(); }

    QtPoster poster;  // first: it outlives the workers that post to it
    app::UpdateCheck updates;
    app::MessageTips messages;
    app::BroadcastService broadcast;
};

}  // namespace cf::ui
