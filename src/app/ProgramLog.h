// Where the fajovia program's log lines go for the length of a run: every line to the log file
// (fajovia.log in the data folder), error lines to the terminal as well, and ordinary debug lines
// there too only when asked for (--verbose). A log file that cannot be opened or written costs
// one error line on the terminal; the run goes on without it.
#pragma once

#include "platform/core/Log.h"
#include "platform/io/LogFile.h"

#include <filesystem>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class ProgramLog {
public:
    static constexpr const char* fileName = "fajovia.log";

    ProgramLog(const std::filesystem::path& dataDirectory, bool verbose, std::ostream& terminal,
               platform::LogFileLimits limits = {});
    ProgramLog(const ProgramLog&) = delete;
    ProgramLog& operator=(const ProgramLog&) = delete;
    // Lines go where they went before.
    ~ProgramLog();

private:
    void Write(platform::LogKind kind, std::string_view line);
    void TellTerminal(const std::string& problem);

    std::mutex mutex;
    std::optional<platform::LogFile> file;
    bool verbose;
    std::ostream& terminal;
    platform::LogSink previous;
};
