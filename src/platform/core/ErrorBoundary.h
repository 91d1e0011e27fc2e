// The error boundary: a failure is an exception that ends the running step; the step's runner
// catches it here, writes one error line and carries on.
#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace platform {

// Writes "<where>: <message of the exception>" as one error line.
void LogException(std::string_view where, const std::exception_ptr& error);

// Runs `step`; returns false when it threw (the exception is logged, not rethrown).
template <class F> bool RunGuarded(std::string_view where, F&& step) noexcept {
    try {
        std::forward<F>(step)();
        return true;
    } catch (...) {
        LogException(where, std::current_exception());
        return false;
    }
}

} // namespace platform
