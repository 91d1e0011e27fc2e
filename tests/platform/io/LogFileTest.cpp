/*
 * Checks a log that keeps older files beside the current one: opening it moves a file with content
 * down to ".1" and what was there to ".2", and a line that would pass the byte cap does the same
 * in the middle of a run. The tests use only the constructor and Write, then judge by the files on
 * disk. The first number in LogFileLimits is the cap in bytes, the second how many older files are
 * kept.
 */
#include "platform/io/LogFile.h"

#include "platform/io/Files.h"
#include "support/TempDirectory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using testsupport::TempDirectory;

// A line break at the very end adds no empty entry, while a last line without a break still
// counts: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::istringstream text(ReadTextFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class LogFileTest : public ::testing::Test {
protected:
    TempDirectory dir;
    // The path is built from dir, so dir has to be declared first. The "data" folder does not
    // exist at this point; opening the log creates it.
    std::filesystem::path path = dir / "data" / "fajovia.log";
};

TEST_F(LogFileTest, EachRunStartsAFreshFileAndKeepsTheTwoBefore) {
    // Each pass destroys its log before the next opens. After four runs the current file holds run
    // 4, ".1" run 3 and ".2" run 2; run 1 has dropped off the end.
    for (int run = 1; run <= 4; ++run) {
        LogFile log(path);
        log.Write("run " + std::to_string(run));
        log.Write("fecha JSON: 1768435200000");
    }
    EXPECT_EQ(Listing(dir / "data"),
              (std::vector<std::string>{"fajovia.log", "fajovia.log.1", "fajovia.log.2"}));
    EXPECT_EQ(Lines(path), (std::vector<std::string>{"run 4", "fecha JSON: 1768435200000"}));
    EXPECT_EQ(Lines(dir / "data" / "fajovia.log.1")[0], "run 3");
    EXPECT_EQ(Lines(dir / "data" / "fajovia.log.2")[0], "run 2");
}

TEST_F(LogFileTest, AnEmptyFileIsReusedRatherThanKept) {
    { LogFile nothingWritten(path); }
    // The log above was opened and closed without a line. If its empty file were moved down too, a
    // start without output would push a useful older log out.
    LogFile log(path);
    log.Write("only line");
    EXPECT_EQ(Listing(dir / "data"), std::vector<std::string>{"fajovia.log"});
}

TEST_F(LogFileTest, AFullFileMovesDownAndNoFilePassesTheCap) {
    // A line here takes 21 or 22 bytes with its break, so four fit below 100 and a fifth would
    // not. Three files thus hold about 12 of the 40 lines.
    const LogFileLimits limits{100, 2};
    std::vector<std::string> written;
    {
        LogFile log(path, limits);
        for (int i = 0; i < 40; ++i) {
            written.push_back("line " + std::to_string(i) + " of a long run");
            log.Write(written.back());
        }
    }
    EXPECT_EQ(Listing(dir / "data"),
              (std::vector<std::string>{"fajovia.log", "fajovia.log.1", "fajovia.log.2"}));
    std::vector<std::string> kept;
    // Oldest file first, so that the joined lines come out in the order they were written.
    for (const char* name : {"fajovia.log.2", "fajovia.log.1", "fajovia.log"}) {
        EXPECT_LE(std::filesystem::file_size(dir / "data" / name), limits.maxBytes) << name;
        for (const std::string& line : Lines(dir / "data" / name)) {
            kept.push_back(line);
        }
    }
    // The kept lines are the newest ones, whole and in the order they were written.
    ASSERT_GE(kept.size(), 10u);
    // Shows that old lines were really dropped, and keeps the iterator subtraction below inside
    // the vector; this is why it is an ASSERT.
    ASSERT_LT(kept.size(), written.size());
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), written.end() - kept.size()));
}

TEST_F(LogFileTest, ALineLongerThanTheCapIsCutWithoutSplittingACharacter) {
    struct Case {
        std::string line;
        std::string expected;
    };
    // 64 bytes at most, the line break included: 57 bytes of text and " [cut]".
    const std::vector<Case> cases = {
        {std::string(200, 'a'), std::string(57, 'a') + " [cut]"},
        // "é" is two bytes; the 57th byte would be the first half of one.
        {std::string(56, 'a') + "éééé", std::string(56, 'a') + " [cut]"},
        {std::string(63, 'b'), std::string(63, 'b')},
    };
    // The second line has 56 + 8 = 64 bytes, one too many with its break. Cutting at 57 would
    // split an "é", so the text ends at 56. The third line has 63 bytes and with the break fills
    // the cap exactly, so it stays whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        {
            // With no older files kept, the text of the case before is gone when the log opens
            // again, and the file holds this case alone.
            LogFile log(path, LogFileLimits{64, 0});
            log.Write(c.line);
        }
        EXPECT_EQ(Lines(path), std::vector<std::string>{c.expected});
        EXPECT_LE(std::filesystem::file_size(path), 64u);
    }
}

TEST_F(LogFileTest, AFolderThatCannotHoldTheFileIsReportedByName) {
    WriteFileDurably(dir / "plain-file", std::string_view("not a folder"));
    try {
        LogFile log(dir / "plain-file" / "fajovia.log");
        FAIL() << "a log file below a plain file must not open";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("plain-file"), std::string::npos) << error.what();
    }
}

TEST_F(LogFileTest, AFailedMoveDownKeepsWhatWasWrittenAndRefusesLaterLines) {
    LogFile log(path, LogFileLimits{100, 1});
    // 61 bytes with the break. A second line of that size would make 122, over the cap of 100, so
    // it forces a move down.
    log.Write(std::string(60, 'x'));
    // A folder with something in it where the older file should go: the rename cannot replace it.
    WriteFileDurably(dir / "data" / "fajovia.log.1" / "blocker", std::string_view("x"));

    EXPECT_THROW(log.Write(std::string(60, 'y')), std::runtime_error);
    // "later" would fit, since 61 + 6 is below 100, but it is refused as well: after a failed move
    // the log takes no more lines.
    EXPECT_THROW(log.Write("later"), std::runtime_error);
    // The log is still open here, so the first line must have reached the file without waiting for
    // the destructor.
    EXPECT_EQ(Lines(path), std::vector<std::string>{std::string(60, 'x')});
}

} // namespace
} // namespace platform
