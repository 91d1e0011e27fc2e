// Runs the real fajovia program headless on the test pattern: what a journey, CI or a person
// sees of a script run (its exit status, its lines, its screenshots).
#include "support/ProgramRun.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

using Result = testsupport::ProgramRun;

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ScriptProgramTest : public testing::Test {
protected:
    // Runs the script from the temporary folder on a small phone-shaped screen, no service.
    Result RunScript(const std::string& script, const std::string& options = "") {
        std::ofstream(dir / "test.journey") << script;
        return testsupport::RunProgram(FAJOVIA_PROGRAM, dir.Path(),
                                       "--headless --fast --start-scene TestPattern"
                                       " --screen 360x640 --host https://127.0.0.1:9"
                                       " --script test.journey --data-dir data " +
                                           options);
    }

    testsupport::TempDirectory dir;
};

struct RunCase {
    const char* name;
    const char* script;
    int status;
    // A line the run prints on its standard output, or on standard error for status 2.
    const char* line;
    // A line it must not print there.
    const char* absent;
    const char* options = "";
};

// Printed by its name, so that the test's name reads as words rather than raw bytes.
void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class ScriptProgramRunTest : public ScriptProgramTest,
                             public testing::WithParamInterface<RunCase> {};

TEST_P(ScriptProgramRunTest, StatusAndLines) {
    const RunCase& c = GetParam();
    const Result result = RunScript(c.script, c.options);
    EXPECT_EQ(result.status, c.status) << result.out << result.err;
    const std::string& printed = c.status == 2 ? result.err : result.out;
    EXPECT_NE(printed.find(std::string(c.line) + "\n"), std::string::npos) << printed;
    EXPECT_EQ(result.out.find(c.absent), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptProgramRunTest,
    testing::Values(
        RunCase{"ExpectationsHold",
                "expect-scene TestPattern\ntap-text Tocar\nexpect-text Toques: 1\n", 0,
                "scene: TestPattern", "failed"},
        RunCase{"AnExpectationFailsAndTheRunGoesOn",
                "expect-text Toques: 5\nexpect-scene MainUI\nexpect-text Toques: 0\n", 1,
                "expectation failed (line 2): expect-scene MainUI: the scene is TestPattern",
                "line 3"},
        RunCase{"ACommandCannotBeDone", "tap-text Nada\n", 1,
                "error (line 1): tap-text Nada: no text on screen contains it", "expectation"},
        RunCase{"ABadLineStopsBeforeTheRun", "expect-scene TestPattern\nfly away\n", 2,
                "fajovia: test.journey:2: bad command: unknown command: fly", "scene:"},
        RunCase{"SpokenTextsArePrinted", "reader on\nreader next\nexpect-spoken TestPattern\n", 0,
                "spoken: TestPattern", "failed"}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST_F(ScriptProgramTest, ScreenshotsArePicturesOfTheScreenInTheCurrentFolder) {
    const Result result = RunScript("screenshot shot.png\n");
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    // The run says where the picture went, as a whole path.
    EXPECT_NE(
        result.out.find("screenshot: " + (fs::canonical(dir.Path()) / "shot.png").string() + "\n"),
        std::string::npos)
        << result.out;
    const std::string png = ReadAll(dir / "shot.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The header chunk's width and height, big-endian.
    const auto word = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(word(16), 360);
    EXPECT_EQ(word(20), 640);
}

} // namespace
