/*
 * Sends log lines to a file and the terminal while a ProgramLog exists. The constructor tries the
 * file first, then installs Write as the log sink and keeps the earlier sink for the destructor to
 * put back.
 */
#include "app/ProgramLog.h"

#include <exception>
#include <ostream>
#include <string>

ProgramLog::ProgramLog(const std::filesystem::path& dataDirectory, bool verbose,
                       std::ostream& terminal, platform::LogFileLimits limits)
    : verbose(verbose), terminal(terminal) {
    try {
        file.emplace(dataDirectory / fileName, limits);
    } catch (const std::exception& error) {
        TellTerminal(std::string("no log file for this run: ") + error.what());
    }
    previous = platform::SetLogSink(
        [this](platform::LogKind kind, std::string_view line) { Write(kind, line); });
}

ProgramLog::~ProgramLog() {
    // The installed sink captures this object, so it has to be replaced before the members are
    // destroyed.
    platform::SetLogSink(std::move(previous));
}

void ProgramLog::Write(platform::LogKind kind, std::string_view line) {
    const std::string text = platform::LogLineText(kind, line);
    // One lock covers both outputs, so lines from several threads stay whole and keep the same
    // order in each.
    const std::lock_guard lock(mutex);
    if (kind == platform::LogKind::Error || verbose) {
        terminal << text << std::endl;
    }
    if (!file) {
        return;
    }
    try {
        file->Write(text);
    } catch (const std::exception& error) {
        // Said once, on the terminal only: the file takes no more lines.
        file.reset();
        // The mutex is still held here. Reporting through the log instead would enter Write again
        // and lock it a second time.
        TellTerminal(std::string("no more log file for this run: ") + error.what());
    }
}

void ProgramLog::TellTerminal(const std::string& problem) {
    terminal << platform::LogLineText(platform::LogKind::Error, problem) << std::endl;
}
