// Collects the log's lines for the life of one test instead of printing them, ordinary and
// error lines apart and all of them in order.
#pragma once

#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    LogCapture()
        : previous_(platform::SetLogSink([this](platform::LogKind kind, std::string_view line) {
              all.emplace_back(line);
              (kind == platform::LogKind::Error ? errors : lines).emplace_back(line);
          })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { platform::SetLogSink(std::move(previous_)); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> all;

private:
    platform::LogSink previous_;
};

} // namespace testsupport
