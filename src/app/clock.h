#pragma once
// The time of day as the program sees it; tests set any hour.

#include "base/date_time.h"

namespace cf::app {

class Clock {
public:
    virtual ~Clock() = default;
    virtual base::DateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    base::DateTime now() const override { return base::localNow(); }
};

}  // namespace cf::app
