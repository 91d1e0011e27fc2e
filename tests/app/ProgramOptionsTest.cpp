/*
 * Checks how command-line arguments become program options. One test fixes the defaults, one table
 * pairs good argument lists with a condition on the result, and another pairs bad lists with a
 * part of the expected error message. The parser works on a plain list of strings and reports bad
 * input by throwing OptionError, so no test has to start the program.
 */
#include "app/ProgramOptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

TEST(ProgramOptionsTest, NoArgumentsRunTheWindowFromTheSplashScreen) {
    const ProgramOptions options = ParseProgramOptions({});
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.fast);
    // An empty optional means that no frame count was asked for, which differs from a count of
    // zero.
    EXPECT_FALSE(options.frames.has_value());
    EXPECT_EQ(options.startScene, "SplashScreen");
    // The extra parentheses are needed because the preprocessor does not group by braces and would
    // split the macro's arguments at the comma.
    EXPECT_EQ((options.device.screenSize), (platform::PixelSize{1080, 1920}));
    EXPECT_FALSE(options.device.safeArea.has_value());
    // Compared with the defaults rather than a literal, so a changed default address does not
    // break this test.
    EXPECT_EQ(options.settings.hostUrl, AppSettings::Defaults().hostUrl);
}

struct GoodCase {
    const char* name;
    Arguments arguments;
    // Each row checks just the fields its arguments should affect, so a new option leaves the
    // existing rows valid.
    std::function<bool(const ProgramOptions&)> holds;
};

// Printed by its name, so that the test's name reads as words rather than raw bytes.
void PrintTo(const GoodCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramOptionsGoodTest : public testing::TestWithParam<GoodCase> {};

TEST_P(ProgramOptionsGoodTest, Parses) {
    const GoodCase& c = GetParam();
    // A failure shows only that the condition was false, so the row's name has to tell what it was
    // about.
    EXPECT_TRUE(c.holds(ParseProgramOptions(c.arguments)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramOptionsGoodTest,
    testing::Values(
        GoodCase{"HeadlessScript",
                 {"--headless", "--script", "a.journey", "--fast"},
                 [](const ProgramOptions& o) {
                     // A script run must leave the frame count unset, since the two are
                     // alternative ways to bound a headless run.
                     return o.headless && o.fast && o.script == "a.journey" && !o.frames;
                 }},
        GoodCase{"HeadlessFrames",
                 {"--headless", "--frames", "12"},
                 [](const ProgramOptions& o) { return o.frames == 12 && o.script.empty(); }},
        GoodCase{"StartScene",
                 {"--start-scene", "TestPattern"},
                 [](const ProgramOptions& o) { return o.startScene == "TestPattern"; }},
        GoodCase{"ScreenAndSafeArea",
                 {"--screen", "1170x2532", "--safe-area", "0,141,1170,2250"},
                 [](const ProgramOptions& o) {
                     // The size is split at the "x" and the safe area at its commas, the four
                     // numbers filling the rectangle in the order given.
                     return o.device.screenSize == platform::PixelSize{1170, 2532} &&
                            o.device.safeArea == platform::PixelRect{0, 141, 1170, 2250};
                 }},
        GoodCase{"PlatformModelNetwork",
                 {"--platform", "android", "--device-model", "iPhone8,1", "--offline"},
                 [](const ProgramOptions& o) {
                     // The model contains a comma and must arrive whole, unlike the value of the
                     // safe area. The offline switch takes no value and shows up as an unreachable
                     // network.
                     return o.device.platform == platform::RuntimePlatform::Android &&
                            o.device.model == "iPhone8,1" &&
                            o.device.reachability == platform::NetworkReachability::NotReachable;
                 }},
        GoodCase{"ServiceSettings",
                 {"--host", "https://127.0.0.1:9", "--ca-file", "ca.crt", "--data-dir", "d"},
                 [](const ProgramOptions& o) {
                     return o.settings.hostUrl == "https://127.0.0.1:9" &&
                            o.settings.caFile == "ca.crt" && o.dataDir == "d";
                 }},
        GoodCase{"LaterOptionWins",
                 {"--host", "https://a", "--host", "https://b"},
                 [](const ProgramOptions& o) { return o.settings.hostUrl == "https://b"; }},
        GoodCase{"ScreenReaderAndHelp",
                 {"--screen-reader", "--help"},
                 [](const ProgramOptions& o) { return o.screenReader && o.help && !o.verbose; }},
        GoodCase{"Verbose", {"--verbose"}, [](const ProgramOptions& o) { return o.verbose; }},
        GoodCase{"NoCameraChosen", {}, [](const ProgramOptions& o) { return !o.camera; }},
        GoodCase{"WebcamNumber",
                 {"--camera", "webcam:2"},
                 [](const ProgramOptions& o) {
                     // The part before the colon picks the kind of camera and the part after it
                     // the device, so "webcam:2" gives number 2.
                     return o.camera ==
                            platform::CameraChoice{platform::CameraChoice::Kind::Webcam, 2, {}};
                 }},
        GoodCase{"PictureFolderHeadless",
                 {"--headless", "--frames", "3", "--camera", "dir:frames"},
                 [](const ProgramOptions& o) {
                     // Here the text after "dir:" is the folder's path, kept as written.
                     return o.headless && o.camera &&
                            o.camera->kind == platform::CameraChoice::Kind::PictureFolder &&
                            o.camera->path == "frames";
                 }}),
    [](const testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

struct BadCase {
    const char* name;
    Arguments arguments;
    // A part of the error message: it names what is wrong.
    const char* message;
};

// Printed by its name, so that the test's name reads as words rather than raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramOptionsBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(ProgramOptionsBadTest, IsRefusedWithAMessage) {
    const BadCase& c = GetParam();
    try {
        // The result is dropped because the call is expected to throw; if it returns, the next
        // line fails the test.
        ParseProgramOptions(c.arguments);
        FAIL() << "accepted";
    } catch (const OptionError& error) {
        // Only a part is searched for, so the wording around it may change. An exception of
        // another type is not caught here and fails the test as well.
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

// The rows cover unknown options, missing values, options that conflict or depend on another, and
// malformed values. "3x" shows that a leading number is not enough, and "0x100" is a screen of
// zero width, not a hexadecimal number. The row with both frames and script passes --headless too,
// so that only the conflict between them is left to report.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramOptionsBadTest,
    testing::Values(BadCase{"Unknown", {"--fly"}, "unknown option: --fly"},
                    BadCase{"MissingValue", {"--start-scene"}, "--start-scene: missing value"},
                    BadCase{"ScriptWithoutHeadless", {"--script", "a"}, "need --headless"},
                    BadCase{"FramesAndScript",
                            {"--headless", "--frames", "3", "--script", "a"},
                            "give one of them"},
                    BadCase{"NegativeFrames", {"--headless", "--frames", "-1"}, "--frames"},
                    BadCase{"FramesNotANumber", {"--headless", "--frames", "3x"}, "--frames"},
                    BadCase{"EmptyScreen", {"--screen", "0x100"}, "--screen"},
                    BadCase{"ScreenShape", {"--screen", "1080"}, "--screen"},
                    BadCase{"SafeAreaThreeNumbers", {"--safe-area", "0,1,2"}, "--safe-area"},
                    BadCase{"Platform", {"--platform", "symbian"}, "--platform"},
                    BadCase{"Network", {"--network", "pigeon"}, "--network"},
                    BadCase{"Camera", {"--camera", "webcam:x"}, "--camera webcam:x: expected"},
                    BadCase{"CameraWithoutValue", {"--camera"}, "--camera: missing value"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

} // namespace
