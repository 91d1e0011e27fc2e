/*
 * Checks where log lines go while a ProgramLog object exists. Its log file takes all lines, while
 * the terminal, here a string stream, gets errors and, when verbose, the debug lines too. Other
 * tests cover control characters, the return of the earlier sink at the end, and a log file that
 * cannot be opened or fails later. The tests keep the object in an inner block, so that it is gone
 * before results are read.
 */
#include "app/ProgramLog.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using testsupport::TempDirectory;

// Counts the lines of `text` that hold `part`.
int LinesWith(const std::string& text, const std::string& part) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        // A line holding the part twice still counts once.
        count += line.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

class ProgramLogTest : public testing::Test {
protected:
    TempDirectory dir;
    std::ostringstream terminal;
};

struct RoutingCase {
    const char* name;
    bool verbose;
    const char* terminal;
};

// Printed by its name, so that the test's name reads as words rather than raw bytes.
void PrintTo(const RoutingCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramLogRoutingTest : public ProgramLogTest,
                              public testing::WithParamInterface<RoutingCase> {};

TEST_P(ProgramLogRoutingTest, TheFileTakesEveryLineTheTerminalTheErrorsAndWhatWasAskedFor) {
    const RoutingCase& c = GetParam();
    {
        // The data folder does not exist yet, so the log has to create it.
        ProgramLog log(dir / "data", c.verbose, terminal);
        platform::Log("fecha JSON: 1768435200000");
        platform::LogError("Menu item not set in inspector");
    }
    EXPECT_EQ(terminal.str(), c.terminal);
    EXPECT_EQ(platform::ReadTextFile(dir / "data" / ProgramLog::fileName),
              "fecha JSON: 1768435200000\nerror: Menu item not set in inspector\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramLogRoutingTest,
    testing::Values(RoutingCase{"Quiet", false, "error: Menu item not set in inspector\n"},
                    RoutingCase{"Verbose", true,
                                "fecha JSON: 1768435200000\n"
                                "error: Menu item not set in inspector\n"}),
    [](const testing::TestParamInfo<RoutingCase>& info) { return info.param.name; });

TEST_F(ProgramLogTest, ControlCharactersInALineCannotSteerTheTerminalOrSplitTheEntry) {
    {
        ProgramLog log(dir / "data", true, terminal);
        platform::Log("nameBill: \x1b[2JBillete\r\nfalso\tfin\x7f");
    }
    EXPECT_EQ(terminal.str(), "nameBill: ?[2JBillete??falso\tfin?\n");
    // In verbose mode both places get the same text, so the file must be cleaned in the same way.
    EXPECT_EQ(platform::ReadTextFile(dir / "data" / ProgramLog::fileName), terminal.str());
}

TEST_F(ProgramLogTest, LinesGoBackWhereTheyWentWhenTheRunEnds) {
    std::string seen;
    // This sink stands for whatever was in place before the run, and the log must put it back when
    // destroyed.
    const platform::LogSink before =
        platform::SetLogSink([&seen](platform::LogKind, std::string_view line) { seen = line; });
    { ProgramLog log(dir / "data", false, terminal); }
    platform::Log("after the run");
    // Must happen before the test returns, since the sink writes to a local variable.
    platform::SetLogSink(before);
    EXPECT_EQ(seen, "after the run");
}

TEST_F(ProgramLogTest, AnUnwritableDataFolderCostsOneErrorLineAndTheRunGoesOn) {
    // A plain file stands where the folder should be, so no log file can be created beneath it.
    platform::WriteFileDurably(dir / "plain-file", std::string_view("not a folder"));
    {
        ProgramLog log(dir / "plain-file", false, terminal);
        for (int i = 0; i < 3; ++i) {
            platform::Log("debug line");
            platform::LogError("failure " + std::to_string(i));
        }
    }
    const std::string shown = terminal.str();
    // Six lines are logged, yet the trouble with the file is reported once, and the errors still
    // reach the terminal.
    EXPECT_EQ(LinesWith(shown, "log file"), 1) << shown;
    EXPECT_NE(shown.find("plain-file"), std::string::npos) << shown;
    EXPECT_NE(shown.find("error: failure 2\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("debug line"), std::string::npos) << shown;
}

TEST_F(ProgramLogTest, AFileThatFailsMidRunIsGivenUpWithOneErrorLine) {
    {
        // The limit is 100 bytes. The first line takes 61 with its line break, and a second would
        // make 122, so the file has to be moved aside before that one is written.
        ProgramLog log(dir / "data", false, terminal, platform::LogFileLimits{100, 1});
        platform::Log(std::string(60, 'x'));
        // A folder with something in it where the older file should go: the move down fails.
        platform::WriteFileDurably(dir / "data" / "fajovia.log.1" / "blocker",
                                   std::string_view("x"));
        for (int i = 0; i < 3; ++i) {
            platform::Log(std::string(60, 'y'));
        }
        platform::LogError("still shown");
    }
    const std::string shown = terminal.str();
    EXPECT_EQ(LinesWith(shown, "log file"), 1) << shown;
    EXPECT_NE(shown.find("error: still shown\n"), std::string::npos) << shown;
    // After the failed move the file keeps its first line, and the later ones are not added to it.
    EXPECT_EQ(platform::ReadTextFile(dir / "data" / ProgramLog::fileName),
              std::string(60, 'x') + "\n");
}

} // namespace
