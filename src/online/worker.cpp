/*
 * Owns one jthread; start joins the previous job before it launches the next, without cancelling
 * it.
 */
#include "online/worker.h"

namespace cf::online {

Worker::~Worker() {
    cancel();
    wait();
}

void Worker::start(Job job) {
    wait();
    thread_ = std::jthread(std::move(job));
}

void Worker::cancel() { thread_.request_stop(); }

void Worker::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace cf::online
