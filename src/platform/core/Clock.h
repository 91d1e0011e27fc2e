// The source of real time: seconds on a monotonic scale. The backend supplies a steady clock;
// tests supply a manual one, so nothing else ever reads the wall clock.
#pragma once

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

} // namespace platform
