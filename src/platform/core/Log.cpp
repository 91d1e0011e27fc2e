/*
 * Both log calls meet in Write, which hands an installed sink the raw line and applies LogLineText
 * only for standard error, so a sink wanting the prefix and the '?' replacements must call it
 * itself.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {
namespace {

LogSink& CurrentSink() {
    // Built on first use, so logging also works during static initialization.
    static LogSink sink;
    return sink;
}

void Write(LogKind kind, std::string_view line) {
    if (const LogSink& sink = CurrentSink()) {
        sink(kind, line);
        return;
    }
    const std::string text = LogLineText(kind, line) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace

std::string LogLineText(LogKind kind, std::string_view line) {
    std::string text = kind == LogKind::Error ? "error: " : "";
    text.reserve(text.size() + line.size());
    for (const char c : line) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // become '?'.
        const auto byte = static_cast<unsigned char>(c);
        text += (byte < 0x20 && c != '\t') || byte == 0x7F ? '?' : c;
    }
    return text;
}

void Log(std::string_view line) {
    Write(LogKind::Ordinary, line);
}
void LogError(std::string_view line) {
    Write(LogKind::Error, line);
}

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace platform
