// The log kept in a file (normally fajovia.log in the persistent data directory), so that the
// debug lines of a run can be read after it without filling the terminal. A run starts a fresh
// file; the ones before it are kept as fajovia.log.1, fajovia.log.2, ... and the oldest is
// dropped. A file that reaches its size cap is moved down the same way, so the folder never
// holds more than 1 + olderFiles files of at most maxBytes each.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

struct LogFileLimits {
    // No file grows past this; a longer line is cut to fit.
    std::uintmax_t maxBytes = 1024 * 1024;
    // How many earlier files are kept beside the current one.
    int olderFiles = 2;
};

class LogFile {
public:
    // Moves the earlier files down and starts `path` afresh, making its folder when missing.
    // Throws std::runtime_error naming the file when it cannot.
    explicit LogFile(std::filesystem::path path, LogFileLimits limits = {});

    // Appends the line and a line break, moving the files down first when the line would pass
    // the cap, and flushes it, so a crash keeps every line written before it. Throws
    // std::runtime_error naming the file when it cannot; the file then takes no more lines.
    void Write(std::string_view line);

    const std::filesystem::path& Path() const { return path_; }

    // The name of the n-th earlier file (fajovia.log.n); 0 is the current file.
    std::filesystem::path OlderPath(int n) const;

private:
    void Rotate();
    void Open(const char* mode);

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::filesystem::path path_;
    LogFileLimits limits_;
    std::unique_ptr<std::FILE, Closer> file_;
    std::uintmax_t size_ = 0;
};

} // namespace platform
