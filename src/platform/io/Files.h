// Whole-file reads and crash-safe whole-file writes. Every failure throws std::runtime_error
// with a message naming the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// Writes to a temporary file in the same folder, flushes it to disk and renames it over `path`,
// then flushes the folder: a crash or a full disk leaves the old file or the new one, never a
// torn one. Creates the folder when missing. On failure the old file is untouched and the
// temporary file is removed; only a failure to flush the folder, when the new file is already
// in place, is logged instead of thrown.
void WriteFileDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteFileDurably(const std::filesystem::path& path, std::string_view text);

Bytes ReadFile(const std::filesystem::path& path);
std::string ReadTextFile(const std::filesystem::path& path);

// Whether `path` is an existing regular file (never throws).
bool FileExists(const std::filesystem::path& path);

// Removes the file; returns false when there was none.
bool RemoveFile(const std::filesystem::path& path);

void CreateDirectories(const std::filesystem::path& path);

// Removes what a durable write cut short by a crash left in `folder` (not below it): files and
// links named as its temporary files are ("NAME.tmp.PID.N") whose process no longer runs. Gives
// how many it removed; never throws (what it cannot remove stays, with one error line).
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

} // namespace platform
