/*
 * Tests BackgroundJob. Work runs on another thread and posts calls, which a CallQueue runs on the
 * test's thread in posting order, followed by the Finished callback with the work's status or a
 * thrown exception's message. The fixture records each posted call's name and thread. runToEnd
 * drives the queue until Finished has stored a status.
 */
#include "app/background_job.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/call_queue.h"

namespace cf::app {
namespace {

using ::testing::ElementsAre;

// Work that waits until it is asked to stop.
void waitForStop(const BackgroundJob::Context& context) {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    // The predicate never holds, so only a stop request through the context's token ends the wait;
    // the stop-token overload of wait exists on condition_variable_any only.
    never.wait(lock, context.stop(), [] { return false; });
}

struct JobTest : ::testing::Test {
    CallQueue ui;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;  // where each posted call ran
    std::optional<base::Status> finished;

    BackgroundJob::Finished onFinished() {
        return [this](const base::Status& status) {
            ran.push_back("finished");
            threads.push_back(std::this_thread::get_id());
            finished = status;
        };
    }
    void runToEnd() {
        // Without draining the queue, nothing posted by the worker would run, because posted calls
        // run only where the queue is driven.
        ui.runUntil([this] { return finished.has_value(); });
    }
};

TEST_F(JobTest, PostedCallsRunOnTheUiThreadInOrderThenFinished) {
    BackgroundJob job(ui);
    std::thread::id worker;
    job.start(
        [&](const BackgroundJob::Context& context) {
            worker = std::this_thread::get_id();
            for (const char* step : {"a", "b"})
                context.post([this, step] {
                    ran.push_back(step);
                    threads.push_back(std::this_thread::get_id());
                });
            return base::Status::success();
        },
        onFinished());
    EXPECT_TRUE(job.running());
    runToEnd();
    EXPECT_THAT(ran, ElementsAre("a", "b", "finished"));
    EXPECT_TRUE(finished->ok());
    EXPECT_FALSE(job.running());
    EXPECT_NE(worker, std::this_thread::get_id());
    // Both posted steps and Finished ran on the thread driving the queue, not on the worker.
    EXPECT_THAT(threads, ::testing::Each(std::this_thread::get_id()));
}

TEST_F(JobTest, TheWorksStatusAndExceptionsReachFinished) {
    BackgroundJob job(ui);
    job.start([](const BackgroundJob::Context&) { return base::Status::failure("no answer"); }, onFinished());
    runToEnd();
    EXPECT_EQ(finished->message(), "no answer");
    // Cleared so that runToEnd waits for the second job's Finished instead of returning at once on
    // the first status.
    finished.reset();
    job.start([](const BackgroundJob::Context&) -> base::Status { throw std::runtime_error("out of memory"); },
              onFinished());
    runToEnd();
    EXPECT_EQ(finished->message(), "out of memory");
}

// Cancel reaches the work through its stop token; destroying the job waits
// for the work and drops the calls it posted that have not run.
TEST_F(JobTest, CancelAndDestroy) {
    std::optional<BackgroundJob> job(std::in_place, ui);
    job->start(
        [this](const BackgroundJob::Context& context) {
            context.post([this] { ran.push_back("late"); });
            waitForStop(context);
            return base::Status::success();
        },
        onFinished());
    job.reset();
    // ran stays empty after the pending calls run, so neither the "late" call nor Finished reached
    // the queue once the job was gone.
    ui.runPending();
    EXPECT_TRUE(ran.empty());

    BackgroundJob cancelled(ui);
    cancelled.start(
        [](const BackgroundJob::Context& context) {
            waitForStop(context);
            // The status depends on the token's state, which tells a cancelled run apart from
            // normal completion.
            return context.stopped() ? base::Status::failure("stopped") : base::Status::success();
        },
        onFinished());
    cancelled.cancel();
    runToEnd();
    EXPECT_EQ(finished->message(), "stopped");
}

}  // namespace
}  // namespace cf::app
