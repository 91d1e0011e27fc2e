// Runs the real fajovia program headless from a first start without a service: what its terminal
// shows (scene changes, what was asked for, errors) and what only its log file keeps (the debug
// lines; the catalogue document itself only by its size, however large it is).
#include "support/ProgramRun.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using testsupport::ProgramRun;

// The first start: the terms, then the shipped catalogue becomes the stored one (and its size
// is logged) before the tutorial opens.
constexpr const char* firstStart = "wait-scene 10 ContractScene\n"
                                   "tap-text Acepto\n"
                                   "wait-scene 20 Tutorial\n"
                                   "screenshot shot.png\n";
// A piece of every catalogue document, and debug lines of the first start.
constexpr const char* catalogueText = "{\"update_date\":\"1768435200000\",\"bills\":[";
constexpr const char* debugLine = "fecha JSON save db: 1768435200000";
constexpr const char* sizeLine = "shipped catalogue: 6 bills, ";

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int LinesWith(const std::string& text, const std::string& part) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += line.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

class ProgramOutputTest : public testing::Test {
protected:
    ProgramRun Run(const char* script, const std::string& options) {
        std::ofstream(dir / "test.journey") << script;
        return testsupport::RunProgram(FAJOVIA_PROGRAM, dir.Path(),
                                       "--headless --fast --screen 360x640"
                                       " --host https://127.0.0.1:9 --script test.journey " +
                                           options);
    }

    testsupport::TempDirectory dir;
};

struct OutputCase {
    const char* name;
    const char* options;
    // Whether the debug lines reach the terminal (its standard error).
    bool debugShown;
};

// Printed by its name, so that the test's name reads as words rather than raw bytes.
void PrintTo(const OutputCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramOutputCaseTest : public ProgramOutputTest,
                              public testing::WithParamInterface<OutputCase> {};

TEST_P(ProgramOutputCaseTest, TheTerminalShowsTheRunAndTheLogFileKeepsTheDebugLines) {
    const OutputCase& c = GetParam();
    const ProgramRun run = Run(firstStart, std::string("--data-dir data ") + c.options);
    ASSERT_EQ(run.status, 0) << run.out << run.err;

    EXPECT_EQ(LinesWith(run.out, "scene: Tutorial"), 1) << run.out;
    EXPECT_NE(run.out.find("screenshot: " + (fs::canonical(dir.Path()) / "shot.png").string()),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find(catalogueText), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find(catalogueText), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(sizeLine) != std::string::npos, c.debugShown) << run.err;
    EXPECT_EQ(run.err.find(debugLine) != std::string::npos, c.debugShown) << run.err;

    const std::string logged = ReadAll(dir / "data" / "fajovia.log");
    EXPECT_EQ(LinesWith(logged, catalogueText), 0) << logged;
    EXPECT_EQ(LinesWith(logged, sizeLine), 1) << logged;
    EXPECT_EQ(LinesWith(logged, debugLine), 2) << logged;
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramOutputCaseTest,
                         testing::Values(OutputCase{"Quiet", "", false},
                                         OutputCase{"Verbose", "--verbose", true}),
                         [](const testing::TestParamInfo<OutputCase>& info) {
                             return info.param.name;
                         });

TEST_F(ProgramOutputTest, AnUnwritableDataFolderCostsOneErrorLineAndTheRunGoesOn) {
    std::ofstream(dir / "plain-file") << "not a folder";
    const ProgramRun run = Run("expect-scene TestPattern\ntap-text Tocar\nexpect-text Toques: 1\n",
                               "--start-scene TestPattern --data-dir plain-file/data");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("scene: TestPattern\n"), std::string::npos) << run.out;
    EXPECT_EQ(LinesWith(run.err, "log file"), 1) << run.err;
    EXPECT_NE(run.err.find("plain-file"), std::string::npos) << run.err;
}

} // namespace
