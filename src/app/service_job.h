#pragma once
// One request of an online service: a value worked out on a worker thread
// (fetching, parsing, saving pictures) and handed whole to the UI thread, so
// the windows never read a list a worker is still filling.

#include <functional>
#include <memory>
#include <stop_token>
#include <utility>

#include "app/background_job.h"

namespace cf::app {

template <typename Value>
class ServiceJob {
public:
    using Work = std::function<Value(std::stop_token stop)>;
    // On the UI thread; a work that threw hands over an empty value.
    using Finished = std::function<void(Value value)>;

    explicit ServiceJob(UiPoster& ui) : job_(ui) {}

    // False, and nothing done, while an earlier request still runs.
    bool start(Work work, Finished finished) {
        if (job_.running()) return false;
        job_.start(
            [this, work = std::move(work)](const BackgroundJob::Context& context) {
                auto value = std::make_shared<Value>(work(context.stop()));
                context.post([this, value] { value_ = std::move(*value); });
                return base::Status::success();
            },
            [this, finished = std::move(finished)](const base::Status&) { finished(std::exchange(value_, Value{})); });
        return true;
    }
    bool running() const { return job_.running(); }

private:
    Value value_{};
    BackgroundJob job_;  // last: its worker ends before the rest goes
};

}  // namespace cf::app
