#pragma once
// The way from a worker thread back to the user interface: a posted call
// runs later on the UI thread, calls in the order they were posted. The Qt
// layer queues them on its event loop; the command line and the tests run
// them from a CallQueue.

#include <functional>

namespace cf::app {

class UiPoster {
public:
    virtual ~UiPoster() = default;
    // Safe from any thread.
    virtual void post(std::function<void()> call) = 0;
};

}  // namespace cf::app
