#include "platform/core/Log.h"

#include <cstdio>

namespace platform {
namespace {

LogSink& CurrentSink() {
    static LogSink sink;
    return sink;
}

void Write(LogKind kind, std::string_view line) {
    if (const LogSink& sink = CurrentSink()) {
        sink(kind, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", kind == LogKind::Error ? "error: " : "",
                 static_cast<int>(line.size()), line.data());
}

} // namespace

void Log(std::string_view line) { Write(LogKind::Ordinary, line); }
void LogError(std::string_view line) { Write(LogKind::Error, line); }

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace platform
