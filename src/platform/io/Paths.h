// Where the app finds its files: the persistent data directory, the read-only shipped content
// directory and the built-in resources, which are looked up by name without extension.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// $XDG_DATA_HOME/fajovia, else ~/.local/share/fajovia, unless set (from --data-dir or a test).
std::filesystem::path DataDirectory();
void SetDataDirectory(std::filesystem::path directory);

// "assets" beside the program unless set.
std::filesystem::path ContentDirectory();
void SetContentDirectory(std::filesystem::path directory);

// "resources" beside the program unless set.
std::filesystem::path ResourcesDirectory();
void SetResourcesDirectory(std::filesystem::path directory);

// Forgets every directory set above, so each one is its default again.
void ResetDirectories();

// The extensions a resource lookup tries, in this order.
inline constexpr std::string_view resourceExtensions[] = {".png", ".jpg",  ".jpeg", ".gif",
                                                          ".txt", ".json", ".wav",  ".ttf"};

// Whether a resource name stays inside the resources directory: relative, not empty, no "."
// or ".." component, no empty component, no NUL. Names come from downloaded data.
bool IsSafeResourceName(std::string_view name);

// The first file named `name` + one of `extensions` (in their order) below ResourcesDirectory(),
// or nothing when there is none. An unsafe name finds nothing and writes one error line.
std::optional<std::filesystem::path>
FindResource(std::string_view name,
             std::span<const std::string_view> extensions = resourceExtensions);

} // namespace platform
