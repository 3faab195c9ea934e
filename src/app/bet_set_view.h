#pragma once
// What the window shows while a command changes the bet set. Commands redraw
// the list and counts before their message, so a message never sits over a
// stale list; a filtering run also keeps the status text up to date.

#include <string_view>

namespace cf::app {

class BetSetView {
public:
    // Redraw the list and the counts from the bet set.
    virtual void showBetSet() = 0;
    virtual void showStatus(std::string_view text) = 0;

    // For callers without a window (tests, the command line).
    static BetSetView& none();

protected:
    ~BetSetView() = default;
};

}  // namespace cf::app
