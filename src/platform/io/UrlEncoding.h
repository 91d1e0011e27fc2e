// Percent-encoding of the texts put into URLs: every byte outside the unreserved characters
// (letters, digits, "-", ".", "_", "~") becomes "%" and two upper-case hex digits.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// For one path segment: "/" is encoded too, so the text cannot add segments of its own.
std::string PercentEncodePathSegment(std::string_view text);
// For a whole path: "/" stays as it is.
std::string PercentEncodePath(std::string_view text);
// The file:// URL of a file, for reading it through the web client.
std::string FileUrl(const std::filesystem::path& file);

} // namespace platform
