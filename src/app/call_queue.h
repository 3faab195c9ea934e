#pragma once
// A UiPoster for a thread without an event loop (the command line, tests):
// posted calls wait in the queue until that thread runs them.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "app/ui_poster.h"

namespace cf::app {

class CallQueue : public UiPoster {
public:
    void post(std::function<void()> call) override;

    // Runs the posted calls, waiting for more, until `done` holds.
    void runUntil(const std::function<bool()>& done);
    // Runs the calls posted so far, without waiting.
    void runPending();

private:
    std::function<void()> take(bool wait);

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;
};

}  // namespace cf::app
