/*
 * Works out three base directories and finds resource files below one of them. A getter returns
 * the path its setter stored, or else derives the default anew on that call, so a changed HOME or
 * a reset shows at the next call. The stored paths share one function-local static. A lookup
 * checks the name as text before it touches the file system.
 */
#include "platform/io/Paths.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

struct Directories {
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> content;
    std::optional<std::filesystem::path> resources;
};

Directories& Current() {
    static Directories directories;
    return directories;
}

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    // Linux links this path to the running executable, so the shipped files are found whatever
    // folder the program is started from.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        // When this fails too the result is an empty path, and the defaults shrink to the relative
        // "assets" and "resources".
        return std::filesystem::current_path(error);
    }
    return program.parent_path();
}

std::filesystem::path HomeDirectory() {
    // An empty HOME counts as unset, since joining to it would give the relative path
    // ".local/share/fajovia".
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

std::filesystem::path DefaultDataDirectory() {
    // The XDG rules say a relative value is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "fajovia";
    }
    return HomeDirectory() / ".local" / "share" / "fajovia";
}

// Kept absolute, so a later change of the working folder does not move it.
std::filesystem::path Absolute(std::filesystem::path directory) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    return error ? directory : absolute;
}

} // namespace

std::filesystem::path DataDirectory() {
    return Current().data ? *Current().data : DefaultDataDirectory();
}

void SetDataDirectory(std::filesystem::path directory) {
    Current().data = Absolute(std::move(directory));
}

std::filesystem::path ContentDirectory() {
    return Current().content ? *Current().content : ProgramDirectory() / "assets";
}

void SetContentDirectory(std::filesystem::path directory) {
    Current().content = Absolute(std::move(directory));
}

std::filesystem::path ResourcesDirectory() {
    return Current().resources ? *Current().resources : ProgramDirectory() / "resources";
}

void SetResourcesDirectory(std::filesystem::path directory) {
    Current().resources = Absolute(std::move(directory));
}

void ResetDirectories() {
    Current() = {};
}

bool IsSafeResourceName(std::string_view name) {
    // A leading "/" would make the later path join drop the resources directory, and a NUL would
    // cut the name short once it is passed on as a C string.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // With `<=` a trailing "/" yields an empty last part: for "a/" the second pass starts at 2,
    // equal to the size, and refuses the name. For "a/b" start ends at 4, past the size 3.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> FindResource(std::string_view name,
                                                  std::span<const std::string_view> extensions) {
    if (!IsSafeResourceName(name)) {
        LogError("refused resource name \"" + std::string(name) +
                 "\": it must be a relative path without \".\" or \"..\" parts");
        return std::nullopt;
    }
    const std::filesystem::path base = ResourcesDirectory() / std::string(name);
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = base;
        // `+=` appends plain text, so "icon.v2" becomes "icon.v2.png"; replace_extension would
        // give "icon.png".
        candidate += std::string(extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace platform
