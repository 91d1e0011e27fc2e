// The real clock: the system's monotonic clock, in seconds since this clock was made.
#pragma once

#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

class SteadyClock final : public Clock {
public:
    SteadyClock();
    double Now() const override;

private:
    std::chrono::steady_clock::time_point start;
};

} // namespace platform
