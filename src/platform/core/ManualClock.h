// A clock that moves only when told to, for tests and scripted runs.
#pragma once

#include "platform/core/Clock.h"

namespace platform {

class ManualClock final : public Clock {
public:
    double Now() const override { return now; }
    void Set(double seconds) { now = seconds; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0.0;
};

} // namespace platform
