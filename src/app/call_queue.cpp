#include "app/call_queue.h"

namespace cf::app {

void CallQueue::post(std::function<void()> call) {
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    posted_.notify_one();
}

void CallQueue::runUntil(const std::function<bool()>& done) {
    while (!done()) take(true)();
}

void CallQueue::runPending() {
    while (const auto call = take(false)) call();
}

// The oldest call; an empty one when none is queued and `wait` is false.
std::function<void()> CallQueue::take(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) posted_.wait(lock, [this] { return !calls_.empty(); });
    if (calls_.empty()) return {};
    auto call = std::move(calls_.front());
    calls_.pop_front();
    return call;
}

}  // namespace cf::app
