/*
 * Checks the durable file functions against a real folder: whole-file replacement, planned write
 * faults, error texts, and the removal of temporary files whose writer is gone. A test writes
 * through WriteFileDurably, reads the file back, and often lists the folder to see that nothing
 * else was left there. Planned faults live outside the fixture object, so the fixture clears them
 * when a test ends.
 */
#include "platform/io/Files.h"

#include "platform/io/FileFaults.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

using testsupport::TempDirectory;

// Every file in `folder`, so a test can see that no temporary file was left behind.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives entries in no fixed order, so the names are sorted before they are
    // compared with a written-out list. The order is by byte: a dot comes before capitals, and
    // capitals before small letters.
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    // A planned fault that was not used up, for instance because an ASSERT ended the test early,
    // would otherwise strike a write in a later test.
    void TearDown() override { ClearWriteFaults(); }

    TempDirectory dir;
};

TEST_F(FilesTest, WritesReadsAndReplacesWholeFiles) {
    const auto path = dir / "data.json";
    WriteFileDurably(path, std::string_view("first version"));
    EXPECT_EQ(ReadTextFile(path), "first version");

    // The second text is shorter on purpose: writing over the old bytes without cutting the file
    // would read back as "2irst version".
    WriteFileDurably(path, std::string_view("2"));
    EXPECT_EQ(ReadTextFile(path), "2");

    // The zero bytes and the 255 show that content is taken by length and not changed as text;
    // stopping at the first zero would give an empty file.
    const Bytes binary = {0, 1, 255, 0, 42};
    WriteFileDurably(path, binary);
    EXPECT_EQ(ReadFile(path), binary);
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"data.json"});
}

TEST_F(FilesTest, WritesEmptyFilesAndCreatesMissingFolders) {
    // Neither of the two folders exists yet, so the write has to make both.
    const auto path = dir / "Images" / "Elements" / "empty.jpg";
    WriteFileDurably(path, std::string_view());
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(ReadFile(path).empty());
}

TEST_F(FilesTest, FailedWriteAtAnyStageKeepsTheOldFileWhole) {
    for (WriteStage stage : {WriteStage::Write, WriteStage::Flush, WriteStage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        const auto path = dir / "fajovia.json";
        // The round before left "new" in the file, so each stage starts by putting the old content
        // back.
        WriteFileDurably(path, std::string_view("old content, complete"));

        FailNextWrites(1, stage);
        // 10000 bytes are far more than the old content, so any part of them reaching the target
        // would show in the next check.
        EXPECT_THROW(WriteFileDurably(path, std::string(10000, 'n')), std::runtime_error);
        EXPECT_EQ(ReadTextFile(path), "old content, complete");
        EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"fajovia.json"});

        // The plan was used up: the next write goes through.
        WriteFileDurably(path, std::string_view("new"));
        EXPECT_EQ(ReadTextFile(path), "new");
    }
}

TEST_F(FilesTest, FailedFirstWriteLeavesNoFile) {
    const auto path = dir / "fajovia.json";
    FailNextWrites(1, WriteStage::Rename);
    EXPECT_THROW(WriteFileDurably(path, std::string_view("x")), std::runtime_error);
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(Listing(dir.Path()).empty());
}

TEST_F(FilesTest, PlannedFaultsStrikeTheGivenNumberOfWrites) {
    const auto path = dir / "a.txt";
    // One failed write uses up one of the two faults: "1" and "2" throw, and "3" goes through.
    FailNextWrites(2, WriteStage::Flush);
    EXPECT_THROW(WriteFileDurably(path, std::string_view("1")), std::runtime_error);
    EXPECT_THROW(WriteFileDurably(path, std::string_view("2")), std::runtime_error);
    WriteFileDurably(path, std::string_view("3"));
    EXPECT_EQ(ReadTextFile(path), "3");
}

TEST_F(FilesTest, ErrorsNameTheFile) {
    const auto missing = dir / "missing.json";
    try {
        ReadFile(missing);
        // FAIL returns from the test after noting the failure, so the checks below the catch do
        // not run in that case.
        FAIL() << "reading a missing file must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos);
    }
    EXPECT_THROW(ReadFile(dir.Path()), std::runtime_error);

    // A folder where the file should be: the write fails and the folder stays.
    const auto folder = dir / "taken";
    std::filesystem::create_directory(folder);
    // The inner folder lets the test see that the failed write kept the contents of "taken", not
    // just its name.
    std::filesystem::create_directory(folder / "inside");
    EXPECT_THROW(WriteFileDurably(folder, std::string_view("x")), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"taken"});
}

TEST_F(FilesTest, ExistsAndRemove) {
    const auto path = dir / "f";
    EXPECT_FALSE(FileExists(path));
    // Removing a file that is not there is no error; the return value tells whether something was
    // removed.
    EXPECT_FALSE(RemoveFile(path));
    WriteFileDurably(path, std::string_view("x"));
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(FileExists(dir.Path())) << "a folder is not a file";
    EXPECT_TRUE(RemoveFile(path));
    EXPECT_FALSE(FileExists(path));
}

TEST_F(FilesTest, CreateDirectoriesFailsClearlyUnderAFile) {
    const auto file = dir / "plain";
    WriteFileDurably(file, std::string_view("x"));
    CreateDirectories(dir / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
    // "plain" would have to be a folder to hold "sub". The folders two lines up work, so the
    // failure comes from the file in the way.
    EXPECT_THROW(CreateDirectories(file / "sub"), std::runtime_error);
}

// What a write cut short by a crash leaves goes at the next start; nothing else does.
TEST_F(FilesTest, RemovesStaleTemporaryFilesOfOurNamingOnly) {
    // No process has this number (it is beyond any pid_max), so its writer is gone.
    const std::string gone = ".tmp.999999999.";
    // The test's own process is running, so a temporary file with its number counts as still being
    // written and must stay.
    const std::string alive = ".tmp." + std::to_string(getpid()) + ".";
    WriteFileDurably(dir / ("fajovia.json" + gone + "1"), std::string(1000, 'x'));
    WriteFileDurably(dir / ("preferences.json" + gone + "7"), "{");
    WriteFileDurably(dir / "keep.txt", "target");
    // The link has a stale name, so the link itself goes, but the file it points to must stay;
    // keep.txt is read again at the end.
    std::filesystem::create_symlink(dir / "keep.txt", dir / ("link" + gone + "2"));
    WriteFileDurably(dir / ("fajovia.json" + alive + "3"), "being written");
    WriteFileDurably(dir / "fajovia.json", "{}");
    WriteFileDurably(dir / "notes.tmp.txt", "x");
    // These names come close to the pattern without fitting it: one ends in letters where a number
    // should be, the next has nothing before ".tmp.". The folder after them has a fitting name but
    // is not a file.
    WriteFileDurably(dir / "x.tmp.12.ab", "x");
    WriteFileDurably(dir / ".tmp.999999999.1", "x");
    std::filesystem::create_directories(dir / ("folder" + gone + "1"));
    WriteFileDurably(dir / "Images" / ("a.jpg" + gone + "1"), "x");

    // The three are the stale fajovia.json and preferences.json files and the link. The stale file
    // inside Images is not counted, because subfolders are not searched.
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.Path()), 3);
    EXPECT_EQ(Listing(dir.Path()),
              (std::vector<std::string>{".tmp.999999999.1", "Images", "fajovia.json",
                                        "fajovia.json" + alive + "3", "folder" + gone + "1",
                                        "keep.txt", "notes.tmp.txt", "x.tmp.12.ab"}));
    EXPECT_EQ(ReadTextFile(dir / "keep.txt"), "target");
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir / "no such folder"), 0);
}

} // namespace
} // namespace platform
