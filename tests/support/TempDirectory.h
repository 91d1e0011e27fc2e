// A fresh folder for one test, removed with everything in it when the object goes away.
// Header-only, so that test programs without the test app (the tools' tests) can use it too.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

class TempDirectory {
public:
    TempDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fajovia-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& leaf) const {
        return path_ / leaf;
    }

    // Writes `text` to `name` below the folder (folders made as needed) through a partial file
    // renamed into place, so that a program watching the file never reads half of it.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const {
        const std::filesystem::path target = path_ / name;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::path partial = target;
        partial += ".partial";
        {
            std::ofstream file(partial, std::ios::binary | std::ios::trunc);
            file << text;
            if (!file.flush()) {
                throw std::runtime_error("cannot write " + partial.string());
            }
        }
        std::filesystem::rename(partial, target);
        return target;
    }

private:
    std::filesystem::path path_;
};

} // namespace testsupport
