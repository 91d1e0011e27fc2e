// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace iotest {

// One object owns one folder. Copying is ruled out because the first copy destroyed would remove
// the folder while the other still uses it.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fajovia-test-XXXXXX").string();
        // mkdtemp writes the real name over the six X's, so it needs a writable string, and path_
        // is set only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        // Taking the error code keeps remove_all from throwing a filesystem error out of the
        // destructor, which would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& leaf) const {
        return path_ / leaf;
    }

private:
    std::filesystem::path path_;
};

} // namespace iotest
