/*
 * Appends lines to a size-capped log and shifts full files to numbered names. The constructor puts
 * the limits into range, then either rotates a non-empty earlier log or opens the file empty.
 * Write cuts the line to fit, rotates when it would pass the cap, and flushes. An empty file_
 * marks a failed log: Rotate closes the file before moving anything, so a failure there leaves
 * Write refusing further lines.
 */
#include "platform/io/LogFile.h"

#include "platform/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view cutMark = " [cut]";
// Room for a cut line to say that it was cut.
constexpr std::uintmax_t smallestCap = 64;

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::runtime_error(what + " the log file " + path.string() + ": " + std::strerror(error));
}

// The longest start of `line` that fits `room` bytes without splitting a UTF-8 character.
std::string_view FittingStart(std::string_view line, std::size_t room) {
    if (line.size() <= room) {
        return line;
    }
    std::size_t end = room;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to where one starts.
    // With room 3, "abé" (4 bytes) would be cut inside the é; end goes from 3 to 2 and "ab"
    // remains.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
        --end;
    }
    return line.substr(0, end);
}

} // namespace

LogFile::LogFile(std::filesystem::path path, LogFileLimits limits)
    : path_(std::move(path)), limits_(limits) {
    // Also keeps the subtractions in Write from wrapping below zero.
    limits_.maxBytes = std::max(limits_.maxBytes, smallestCap);
    limits_.olderFiles = std::max(limits_.olderFiles, 0);
    if (!path_.parent_path().empty()) {
        CreateDirectories(path_.parent_path());
    }
    std::error_code error;
    const std::uintmax_t existing = std::filesystem::file_size(path_, error);
    // An empty file is reused, so it does not push an older log out.
    if (!error && existing > 0) {
        Rotate();
    } else {
        Open("w");
    }
}

std::filesystem::path LogFile::OlderPath(int n) const {
    if (n <= 0) {
        return path_;
    }
    std::filesystem::path older = path_;
    older += "." + std::to_string(n);
    return older;
}

void LogFile::Open(const char* mode) {
    file_.reset(std::fopen(path_.c_str(), mode));
    if (!file_) {
        Fail("cannot open", path_, errno);
    }
    size_ = 0;
}

void LogFile::Rotate() {
    file_.reset();
    // Goes from the oldest down, so each name is vacated before it is filled: with 2 older files,
    // .1 moves to .2, then the current file to .1. With 0 the loop is skipped and Open just
    // truncates the file.
    for (int n = limits_.olderFiles; n >= 1; --n) {
        const std::filesystem::path from = OlderPath(n - 1);
        std::error_code missing;
        if (!std::filesystem::exists(from, missing)) {
            continue;
        }
        // The rename replaces the oldest file, which is thereby dropped.
        const std::filesystem::path to = OlderPath(n);
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            const int error = errno;
            throw std::runtime_error("cannot move the log file " + from.string() + " to " +
                                     to.filename().string() + ": " + std::strerror(error));
        }
    }
    Open("w");
}

void LogFile::Write(std::string_view line) {
    if (!file_) {
        throw std::runtime_error("the log file " + path_.string() + " is closed after a failure");
    }
    // One byte is set aside for the line break. At a cap of 64, a longer line keeps at most 57
    // bytes, plus 6 for the mark and 1 for the break.
    const std::size_t room = static_cast<std::size_t>(limits_.maxBytes) - 1;
    std::string text;
    if (line.size() > room) {
        text = FittingStart(line, room - cutMark.size());
        text += cutMark;
    } else {
        text = line;
    }
    text += '\n';
    // A line may fill the cap exactly. An empty file is not rotated, as the cut text already fits
    // it.
    if (size_ > 0 && size_ + text.size() > limits_.maxBytes) {
        // A failed rotation leaves the file closed: later lines are refused, not misplaced.
        Rotate();
    }
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size() ||
        std::fflush(file_.get()) != 0) {
        // Saved before the reset, whose fclose may change errno.
        const int error = errno;
        file_.reset();
        Fail("cannot write", path_, error);
    }
    size_ += text.size();
}

} // namespace platform
