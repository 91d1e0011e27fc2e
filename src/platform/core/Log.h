// The app's plain log: ordinary lines and error lines, nothing else. Lines go to standard error
// unless a sink is installed (tests capture them; the program sends them to its log file and
// shows the errors on the terminal).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogKind { Ordinary, Error };

using LogSink = std::function<void(LogKind, std::string_view)>;

void Log(std::string_view line);
void LogError(std::string_view line);

// The line as it is printed or stored: error lines start with "error: ", and control characters
// other than tabs show as '?' (lines may carry downloaded text: an escape sequence must not steer
// the terminal, and a line break must not split one entry in two).
std::string LogLineText(LogKind kind, std::string_view line);

// Replaces where lines go and returns the previous sink; an empty sink means standard error.
LogSink SetLogSink(LogSink sink);

} // namespace platform
