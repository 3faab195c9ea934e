/*
 * Tests Worker. WaitingJob's job marks that it began, then blocks until its stop token is
 * triggered, then marks that it ended. The tests check that cancel followed by wait, or destroying
 * the Worker, stops a running job and returns only after it has finished. They also check that a
 * second start runs its job after the first, with no stop request.
 */
#include "online/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace cf::online {
namespace {

// A job that runs until it is asked to stop.
struct WaitingJob {
    std::mutex mutex;
    std::condition_variable_any changed;
    bool began = false;
    bool ended = false;

    Worker::Job job() {
        return [this](std::stop_token stop) {
            std::unique_lock lock(mutex);
            began = true;
            changed.notify_all();
            // The predicate is never true, so only a stop request ends this wait.
            changed.wait(lock, stop, [] { return false; });
            ended = true;
        };
    }
    // Waiting for the job to begin makes sure the stop reaches a running job, not one that has not
    // started.
    void waitUntilBegun() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return began; });
    }
};

TEST(Worker, CancelStopsTheJobAndWaitReturnsAfterIt) {
    WaitingJob waiting;
    Worker worker;
    worker.start(waiting.job());
    waiting.waitUntilBegun();
    worker.cancel();
    worker.wait();
    EXPECT_TRUE(waiting.ended);
}

TEST(Worker, DestroyingTheWorkerStopsTheJobAndWaitsForIt) {
    WaitingJob waiting;
    {
        Worker worker;
        worker.start(waiting.job());
        waiting.waitUntilBegun();
    }
    EXPECT_TRUE(waiting.ended);
}

TEST(Worker, ANewJobStartsAfterThePreviousOneEnded) {
    // Atomic because the jobs run on the worker's thread, not on the test thread.
    std::atomic<int> order = 0;
    int first = 0, second = 0;
    Worker worker;
    worker.start([&](std::stop_token) { first = ++order; });
    // The job records -1 if it sees a stop request, which would mean that starting it stopped the
    // first job.
    worker.start([&](std::stop_token stop) { second = stop.stop_requested() ? -1 : ++order; });
    worker.wait();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);  // and not stopped by the wait for the first
}

}  // namespace
}  // namespace cf::online
