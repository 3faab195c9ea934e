#pragma once
// Work that waits, run on a worker thread, whose results reach the user
// interface through a UiPoster. The worker never touches the windows or the
// database: it posts calls that do, and those run on the UI thread only while
// the job still exists. Destroying the job cancels the work and waits for the
// worker (transfers stop at once), so closing a window or the program during
// the work neither hangs nor runs a late call on what is gone.

#include <functional>
#include <memory>
#include <stop_token>

#include "app/ui_poster.h"
#include "base/status.h"
#include "online/worker.h"

namespace cf::app {

class BackgroundJob {
public:
    // What the work sees on its thread.
    class Context {
    public:
        std::stop_token stop() const { return stop_; }
        bool stopped() const { return stop_.stop_requested(); }
        // `call` runs on the UI thread, unless the job is gone by then.
        void post(std::function<void()> call) const;

    private:
        friend class BackgroundJob;
        Context(UiPoster& ui, std::weak_ptr<const bool> alive, std::stop_token stop)
            : ui_(ui), alive_(std::move(alive)), stop_(std::move(stop)) {}

        UiPoster& ui_;
        std::weak_ptr<const bool> alive_;
        std::stop_token stop_;
    };

    // Its status reaches `finished`.
    using Work = std::function<base::Status(const Context& context)>;
    // On the UI thread after every call the work posted, with the work's
    // status (a failure also when the work threw).
    using Finished = std::function<void(const base::Status& status)>;

    explicit BackgroundJob(UiPoster& ui) : ui_(ui) {}
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // One work at a time: not while running().
    void start(Work work, Finished finished);
    // The work's stop token is stopped; `finished` still follows.
    void cancel() { worker_.cancel(); }
    // From start() until `finished` runs (UI thread).
    bool running() const { return running_; }

private:
    UiPoster& ui_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    bool running_ = false;
    online::Worker worker_;
};

}  // namespace cf::app
