/*
 * Checks how names and settings become paths: which resource names are accepted, which extension a
 * lookup picks, and where the data, content and resources directories lie. The directories set by
 * a test belong to the whole process, not to an object, so tests that set them call
 * ResetDirectories afterwards. The data directory also depends on environment variables, which its
 * test saves and puts back.
 */
#include "platform/io/Paths.h"

#include "platform/io/Files.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace platform {
namespace {

using testsupport::LogCapture;
using testsupport::TempDirectory;

TEST(ResourceNames, OnlyRelativeNamesInsideTheFolderAreSafe) {
    struct Case {
        std::string_view name;
        bool safe;
    };
    // Refusal goes by whole path parts: ".." is refused even where the result would stay inside,
    // while "..hidden" is an ordinary name. Empty parts, "." and a trailing slash are refused too.
    // The last name needs its length of 9 spelled out, because without it the view would end at
    // the zero byte and be the accepted name "icon".
    const Case cases[] = {
        {"Textures/Bills/20G_Anverso", true},
        {"icon", true},
        {"Textures/Bills/Elements/..hidden", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../secret", false},
        {"Textures/../../secret", false},
        {"Textures/Bills/..", false},
        {"./icon", false},
        {"Textures//icon", false},
        {"Textures/", false},
        {std::string_view("icon\0.png", 9), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSafeResourceName(c.name), c.safe) << '"' << c.name << '"';
    }
}

class ResourceLookup : public ::testing::Test {
protected:
    void SetUp() override { SetResourcesDirectory(dir.Path()); }
    // Without the reset, later tests would look for resources in a folder that is removed right
    // after this call.
    void TearDown() override { ResetDirectories(); }

    void Make(const std::string& relative) {
        WriteFileDurably(dir / relative, std::string_view("x"));
    }

    TempDirectory dir;
};

TEST_F(ResourceLookup, TriesTheExtensionsInOrder) {
    Make("Textures/Bills/20G_Anverso.jpg");
    Make("Textures/Bills/20G_Anverso.png");
    Make("Textures/Bills/20G_Anverso.txt");
    Make("Sounds/click.wav");

    // Three files share this name. The .png is chosen over the .jpg, and the .txt plays no part
    // unless it is asked for.
    EXPECT_EQ(FindResource("Textures/Bills/20G_Anverso"), dir / "Textures/Bills/20G_Anverso.png");
    EXPECT_EQ(FindResource("Sounds/click"), dir / "Sounds/click.wav");
    const std::string_view onlyText[] = {".txt"};
    // A list given by the caller takes the place of the usual extensions, so .txt is found
    // although a .png is there.
    EXPECT_EQ(FindResource("Textures/Bills/20G_Anverso", onlyText),
              dir / "Textures/Bills/20G_Anverso.txt");
    EXPECT_EQ(FindResource("Textures/Bills/50G_Anverso"), std::nullopt);
    EXPECT_EQ(FindResource("Sounds/click.wav"), std::nullopt) << "names have no extension";
}

TEST_F(ResourceLookup, RefusesNamesLeavingTheFolderWithOneErrorLine) {
    TempDirectory outside;
    WriteFileDurably(outside / "secret.txt", std::string_view("x"));
    const auto escape = "../" + outside.Path().filename().string() + "/secret";

    std::filesystem::create_directory(dir / "sub");
    SetResourcesDirectory(dir / "sub");
    // The second name is absolute. Joining a folder with an absolute path drops the folder, so
    // without the refusal the lookup would point straight into the other folder.
    for (const std::string& name : {escape, (outside / "secret").string()}) {
        // A new capture for each name, so the count of one belongs to a single lookup.
        LogCapture log;
        EXPECT_EQ(FindResource(name), std::nullopt) << name;
        EXPECT_EQ(log.errors.size(), 1u) << name;
    }
}

TEST(DataDirectory, FollowsXdgThenHomeUnlessSet) {
    // Copies the text, because the pointer from getenv may no longer hold after setenv. The
    // optional keeps "not set" apart from "set but empty", so that restore can bring back either.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");

    setenv("HOME", "/home/someone", 1);
    // XDG_DATA_HOME is used when it is absolute; relative or unset, it gives way to .local/share
    // under HOME. "fajovia" is added to both, but not to a directory given through
    // SetDataDirectory.
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataDirectory(), std::filesystem::path("/xdg/data/fajovia"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DataDirectory(), std::filesystem::path("/home/someone/.local/share/fajovia"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDirectory(), std::filesystem::path("/home/someone/.local/share/fajovia"));
    SetDataDirectory("/chosen");
    EXPECT_EQ(DataDirectory(), std::filesystem::path("/chosen"));
    SetDataDirectory("relative");
    // A relative choice is made absolute against the current folder.
    EXPECT_EQ(DataDirectory(), std::filesystem::current_path() / "relative");
    ResetDirectories();
    EXPECT_EQ(DataDirectory(), std::filesystem::path("/home/someone/.local/share/fajovia"));

    // Reached even after a failed check, since EXPECT goes on. An ASSERT above would return early
    // and leave the changed variables to later tests.
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

TEST(ContentDirectories, DefaultBesideTheProgram) {
    ResetDirectories();
    EXPECT_EQ(ContentDirectory().filename(), "assets");
    EXPECT_EQ(ResourcesDirectory().filename(), "resources");
    // The program's own folder differs between machines, so the test compares the two parents
    // instead of naming a path.
    EXPECT_EQ(ContentDirectory().parent_path(), ResourcesDirectory().parent_path());
    SetContentDirectory("/shipped");
    EXPECT_EQ(ContentDirectory(), std::filesystem::path("/shipped"));
    ResetDirectories();
}

} // namespace
} // namespace platform
