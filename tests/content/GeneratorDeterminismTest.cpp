// The asset generator gives the same files on every run: pictures and sounds come only from the
// catalogue and fixed seeds, never from the clock or the order in which its threads finish.

#include "ContentFiles.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace contentcheck;

// Keys are paths relative to the root, so trees under different roots can be compared name by
// name. Directories themselves are left out.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), root).string()] = ReadFile(entry.path());
        }
    }
    return files;
}

// The files laid out by the build stand for the first run; the generator is run once more into a
// temporary folder and compared with them.
TEST(AssetGenerator, ASecondRunMakesTheSameFiles) {
    const auto program =
        std::filesystem::path(FAJOVIA_BINARY_DIR) / "tools/asset-generator/fajovia-assets";
    ASSERT_TRUE(std::filesystem::exists(program));
    const auto out = std::filesystem::temp_directory_path() /
                     ("fajovia-assets-check-" + std::to_string(::getpid()));
    // The process id keeps simultaneous runs apart, but ids are reused, so leftovers under the
    // same name are cleared first.
    std::filesystem::remove_all(out);
    std::string command = "\"" + program.string() + "\" \"" + (out / "resources").string() +
                          "\" \"" + (out / "content").string() + "\" \"" +
                          (SourceDir() / "assets").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto fresh = FilesBelow(out / "resources");
    auto built = FilesBelow(ResourcesDir());
    ASSERT_FALSE(fresh.empty());
    // Only files from the fresh run are looked up, so additional files in the built folder do not
    // fail the test.
    for (const auto& [name, bytes] : fresh) {
        ASSERT_TRUE(built.contains(name)) << name;
        // Comparing inside EXPECT_TRUE keeps the raw bytes of pictures and sounds out of the
        // failure message.
        EXPECT_TRUE(built[name] == bytes) << name << " differs between runs";
    }
    for (const auto& [name, bytes] : FilesBelow(out / "content")) {
        EXPECT_TRUE(ReadFile(ContentDir() / name) == bytes) << name << " differs between runs";
    }
    std::filesystem::remove_all(out);
}

TEST(AssetGenerator, RefusesACatalogueThatWouldWriteOutsideItsFolders) {
    const auto program =
        std::filesystem::path(FAJOVIA_BINARY_DIR) / "tools/asset-generator/fajovia-assets";
    const auto dir = std::filesystem::temp_directory_path() /
                     ("fajovia-assets-bad-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "assets");
    std::string doc = ReadFile(SourceDir() / "assets/bills.json");
    size_t at = doc.find("\"20G_relieve.png\"");
    // Without this stop, replace() would throw on npos once the catalogue no longer names that
    // picture.
    ASSERT_NE(at, std::string::npos);
    doc.replace(at, std::string("\"20G_relieve.png\"").size(), "\"../../escape.png\"");
    // The temporary stream is closed at the end of this statement, so the document is fully
    // written before the generator starts.
    std::ofstream(dir / "assets/bills.json", std::ios::binary) << doc;
    std::string command = "\"" + program.string() + "\" \"" + (dir / "r").string() + "\" \"" +
                          (dir / "c").string() + "\" \"" + (dir / "assets").string() +
                          "\" 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.png"));
    // The refusal has to come before any output: not even the resources folder may have been
    // created.
    EXPECT_FALSE(std::filesystem::exists(dir / "r"));
    std::filesystem::remove_all(dir);
}

} // namespace
