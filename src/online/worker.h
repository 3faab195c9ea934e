#pragma once
// A worker thread for work that waits (transfers), one job at a time. The job
// gets a stop token: cancel() requests the stop, and HttpClient transfers
// given that token end at once. Destroying the worker cancels the job and
// waits for it, so no job outlives what it works on.

#include <functional>
#include <stop_token>
#include <thread>

namespace cf::online {

class Worker {
public:
    using Job = std::function<void(std::stop_token stop)>;

    Worker() = default;
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Runs `job` on a new thread, after waiting for the previous job's thread.
    void start(Job job);
    // Asks the running job to stop; it ends as soon as it notices.
    void cancel();
    // Until the job has ended. Never called from the job itself.
    void wait();

private:
    std::jthread thread_;
};

}  // namespace cf::online
