/*
 * Measures elapsed seconds from construction, unaffected by changes to the system's wall clock.
 */
#include "platform/core/SteadyClock.h"

namespace platform {

SteadyClock::SteadyClock() : start(std::chrono::steady_clock::now()) {}

double SteadyClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace platform
