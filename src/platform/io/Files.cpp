/*
 * Reads and replaces whole files through POSIX calls, turning error numbers into exceptions that
 * name the path. A durable write passes through a TemporaryFile object: create, write, flush,
 * close, rename, then flush the folder. An exception at any step before the rename lets that
 * object's destructor delete the partial file. The temporary name carries the writer's process id,
 * which RemoveStaleTemporaryFiles later parses to tell abandoned files from those of a running
 * process. TakeWriteFault is asked just before the real step it stands in for.
 */
#include "platform/io/Files.h"

#include "platform/core/Log.h"
#include "platform/io/FileFaults.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <signal.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

// The error number is a parameter, not read from errno here, because planned faults pass a chosen
// code and other callers pass one saved before a cleanup call.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(error));
}

constexpr std::string_view temporaryMark = ".tmp.";

// What follows the target's name in a temporary file's name.
std::string TemporaryName(pid_t pid, unsigned counter) {
    return std::string(temporaryMark) + std::to_string(pid) + "." + std::to_string(counter);
}

bool AllDigits(std::string_view text) {
    // Ten digits hold any 32-bit number (4294967295) and keep std::stol in TemporaryFileWriter
    // within a 64-bit long.
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writing process of a temporary file named by TemporaryName, or none for another name.
std::optional<long> TemporaryFileWriter(const std::string& name) {
    // The last mark counts, as the target's own name may contain one: "a.tmp.1.2.tmp.77.3" gives
    // process 77. A mark at position 0 has no target name before it and is refused.
    const std::size_t mark = name.rfind(temporaryMark);
    if (mark == std::string::npos || mark == 0) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(name).substr(mark + temporaryMark.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) ||
        !AllDigits(rest.substr(dot + 1))) {
        return std::nullopt;
    }
    return std::stol(std::string(rest.substr(0, dot)));
}

bool ProcessRuns(long pid) {
    // Signal 0 delivers nothing and only checks that the process exists; EPERM means it exists but
    // belongs to someone else. Zero and negative ids are excluded because kill takes them as
    // process groups. A reused id counts as running, so the file is then kept.
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
           (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// An open temporary file that is removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        static unsigned counter = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = target;
            path_ += TemporaryName(getpid(), ++counter);
            // O_EXCL refuses a name that exists, such as one left by a crashed process that had
            // the same id. Only that case is worth another try with the next counter; any other
            // error ends the loop at once.
            fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST) {
                break;
            }
        }
        if (fd_ < 0) {
            // Throwing from the constructor means the destructor does not run, so a file this
            // object did not create is not unlinked.
            Fail("cannot create a temporary file for", target, errno);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            close(fd_);
        }
        if (!kept_) {
            unlink(path_.c_str());
        }
    }

    int Descriptor() const { return fd_; }
    const std::filesystem::path& Path() const { return path_; }

    // Closes the descriptor, reporting a late write error (some file systems report them here).
    int Close() {
        const int result = close(fd_);
        // Cleared even when close failed, so that the destructor does not close the number again
        // after it may have been given to another file.
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }
    void Keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool kept_ = false;
};

// 0 or the errno of the failed write.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // write may take only part of the data: if 60 of 100 bytes went out, the next round starts
        // at the remaining 40.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// Makes the rename itself durable. File systems that cannot flush a folder say EINVAL; there is
// nothing more to do for them. Any other failure comes after the new file is in place, so it is
// not thrown (the caller would take the write for undone): it becomes one error line.
void FlushFolder(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    const int result = fsync(fd);
    // Saved at once, since close may overwrite errno.
    const int error = errno;
    close(fd);
    if (result != 0 && error != EINVAL && error != EROFS) {
        LogError("wrote " + target.string() + " but could not flush its folder: " +
                 std::strerror(error) + "; a crash now may bring back the old content");
    }
}

} // namespace

void WriteFileDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // A path ending in a slash has an empty file name.
    if (path.filename().empty()) {
        throw std::runtime_error("cannot write " + path.string() + ": not a file name");
    }
    // A bare name such as "a.txt" has an empty parent, which open and create_directories could not
    // use as a folder.
    const std::filesystem::path folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    CreateDirectories(folder);

    // Placed beside the target so that the rename stays within one file system, where it replaces
    // the old file in a single step.
    TemporaryFile temporary(path);
    if (TakeWriteFault(WriteStage::Write)) {
        WriteAll(temporary.Descriptor(), bytes.first(bytes.size() / 2));
        Fail("cannot write", path, ENOSPC);
    }
    if (const int error = WriteAll(temporary.Descriptor(), bytes); error != 0) {
        Fail("cannot write", path, error);
    }
    if (TakeWriteFault(WriteStage::Flush)) {
        Fail("cannot flush", path, EIO);
    }
    // Must come before the rename: otherwise a crash could leave the final name pointing at
    // content that never reached the disk.
    if (fsync(temporary.Descriptor()) != 0) {
        Fail("cannot flush", path, errno);
    }
    // Closed before the rename, so an error reported this late still leaves the old file in place.
    if (const int error = temporary.Close(); error != 0) {
        Fail("cannot write", path, error);
    }
    if (TakeWriteFault(WriteStage::Rename)) {
        Fail("cannot replace", path, EIO);
    }
    if (std::rename(temporary.Path().c_str(), path.c_str()) != 0) {
        Fail("cannot replace", path, errno);
    }
    // Only after a successful rename: the temporary name is gone by now, and the destructor must
    // not unlink it.
    temporary.Keep();
    FlushFolder(folder, path);
}

void WriteFileDurably(const std::filesystem::path& path, std::string_view text) {
    WriteFileDurably(path,
                     std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Bytes ReadFile(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot open", path, errno);
    }
    Bytes bytes;
    struct stat info {};
    int error = fstat(fd, &info) != 0 ? errno : 0;
    // A folder can be opened read-only without an error, so it is refused here explicitly.
    if (error == 0 && S_ISDIR(info.st_mode)) {
        error = EISDIR;
    }
    // The size is only a hint for the allocation. The loop reads until read returns 0, so a file
    // that grows meanwhile, or one that reports size 0, is still read to its end.
    if (error == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    std::uint8_t buffer[65536];
    while (error == 0) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno != EINTR) {
                error = errno;
            }
            // An interrupted read is tried again; for other errors the loop condition ends the
            // loop, and the descriptor is closed before Fail throws.
            continue;
        }
        if (got == 0) {
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    close(fd);
    if (error != 0) {
        Fail("cannot read", path, error);
    }
    return bytes;
}

std::string ReadTextFile(const std::filesystem::path& path) {
    const Bytes bytes = ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code form turns a failed lookup into false. Links are followed, so a link to a
    // regular file counts.
    return std::filesystem::is_regular_file(path, error);
}

bool RemoveFile(const std::filesystem::path& path) {
    std::error_code error;
    const bool removed = std::filesystem::remove(path, error);
    if (error) {
        throw std::runtime_error("cannot remove " + path.string() + ": " + error.message());
    }
    return removed;
}

void CreateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A folder that already exists is not an error.
    if (error) {
        throw std::runtime_error("cannot create the folder " + path.string() + ": " +
                                 error.message());
    }
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // A folder that cannot be opened, or an error while stepping, ends the scan; what was removed
    // until then is still counted.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        const std::optional<long> writer = TemporaryFileWriter(entry.path().filename().string());
        std::error_code typeError;
        // symlink_status looks at the link itself, so a dangling link is found too, and a folder
        // with a matching name is left alone.
        const auto type = entry.symlink_status(typeError).type();
        const bool fileOrLink = type == std::filesystem::file_type::regular ||
                                type == std::filesystem::file_type::symlink;
        // This process counts as running, so its own temporary files are not touched.
        if (!writer || !fileOrLink || ProcessRuns(*writer)) {
            continue;
        }
        // A link is removed itself, never what it points at.
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError)) {
            ++removed;
        } else if (removeError) {
            LogError("cannot remove the stale temporary file " + entry.path().string() + ": " +
                     removeError.message());
        }
    }
    if (removed > 0) {
        Log("removed " + std::to_string(removed) + " stale temporary file" +
            (removed == 1 ? "" : "s") + " from " + folder.string());
    }
    return removed;
}

} // namespace platform
