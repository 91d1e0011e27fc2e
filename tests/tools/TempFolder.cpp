/*
 * Makes a uniquely named folder under the system's temporary directory, writes and removes files
 * in it, and deletes it with its content at the end.
 */
#include "TempFolder.h"

#include <fstream>
#include <stdexcept>
#include <stdlib.h>

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "fajovia-tools-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    root = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view text) const {
    const std::filesystem::path target = Path(name);
    std::filesystem::path partial = target;
    partial += ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing here reveals a write error before the rename can replace a good file.
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, target);
    return target;
}

void TempFolder::Remove(std::string_view name) const {
    std::filesystem::remove(Path(name));
}
