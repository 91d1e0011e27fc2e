/*
 * Turns a caught exception of whatever type into a single error line.
 */
#include "platform/core/ErrorBoundary.h"

#include "platform/core/Log.h"

#include <stdexcept>
#include <string>

namespace platform {

void LogException(std::string_view where, const std::exception_ptr& error) {
    std::string message;
    try {
        // Rethrowing is how the exception's type is recovered; anything not derived from
        // std::exception has no message to read.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    std::string line(where);
    line += ": ";
    line += message;
    LogError(line);
}

} // namespace platform
