/*
 * Runs one work function on the worker thread and returns its status to the UI thread through
 * posted calls. A weak pointer to the job's alive flag guards each call, so none runs after the
 * job is destroyed.
 */
#include "app/background_job.h"

#include <cassert>

namespace cf::app {

void BackgroundJob::Context::post(std::function<void()> call) const {
    ui_.post([alive = alive_, call = std::move(call)] {
        // The lock succeeds only while the job's shared flag exists; once the destructor resets
        // it, a queued call does nothing.
        if (alive.lock()) call();
    });
}

BackgroundJob::~BackgroundJob() {
    // Cancelling before waiting stops the work through its token, so the wait does not last until
    // the work ends on its own.
    worker_.cancel();
    worker_.wait();
    alive_.reset();  // calls still queued are dropped
}

void BackgroundJob::start(Work work, Finished finished) {
    assert(!running_);
    running_ = true;
    worker_.start([this, alive = std::weak_ptr(alive_), work = std::move(work),
                   finished = std::move(finished)](std::stop_token stop) {
        const Context context(ui_, alive, std::move(stop));
        base::Status status = base::Status::success();
        try {
            status = work(context);
        } catch (const std::exception& e) {  // an exception must not end the program on a worker thread
            status = base::Status::failure(e.what());
        }
        // This is the worker's last post: it clears running_ and calls finished, and it too is
        // dropped if the job is gone.
        context.post([this, finished, status] {
            running_ = false;
            finished(status);
        });
    });
}

}  // namespace cf::app
