#pragma once
// QtPoster: posted calls queued on the event loop of the thread that made the
// poster (the UI thread). Calls still queued when the poster goes are dropped;
// whoever posts must end (BackgroundJob waits for its worker) before that.

#include <QObject>

#include "app/ui_poster.h"

namespace cf::ui {

class QtPoster : public app::UiPoster {
public:
    void post(std::function<void()> call) override;

private:
    QObject receiver_;
};

}  // namespace cf::ui
