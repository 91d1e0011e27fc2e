/*
 * Runs the detector on rendered frames whose true note corners are known. Each test places notes,
 * draws them with noise and other disturbances, passes the grey frame to one shared pipeline and
 * compares names and corners with the truth. The frames range from single notes at many angles to
 * small, crowded, partly covered and empty ones. Seeds are fixed, so a failing frame can be drawn
 * again.
 */
#include "platform/ar/TargetDetector.h"

#include "NoteFixtures.h"
#include "platform/ar/PlanarGeometry.h"
#include "platform/ar/TrackingPipeline.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using artest::MakeFrame;
using artest::PlacedNote;

class TargetDetectorTest : public ::testing::Test {
protected:
    // The pipeline is built once for the whole suite and shared by its tests. The raw static
    // pointer owns it from here until TearDownTestSuite deletes it, so a test must not leave it
    // altered.
    static void SetUpTestSuite() { pipeline = artest::PipelineOf(artest::SideNames()).release(); }
    static void TearDownTestSuite() {
        delete pipeline;
        pipeline = nullptr;
    }

    // A detection carries a target reference and not a name, so the pipeline that made it has to
    // translate.
    static std::string NameOf(const Detection& d) { return pipeline->Target(d.target).name; }

    static TrackingPipeline* pipeline;
};

TrackingPipeline* TargetDetectorTest::pipeline = nullptr;

TEST_F(TargetDetectorTest, RecognisesEverySideWithItsCorners) {
    // Each side at its own place, size, turn and tilt, with noise and blur.
    for (std::size_t i = 0; i < artest::SideNames().size(); ++i) {
        const std::string& name = artest::SideNames()[i];
        NotePlacement at;
        // The remainders have different periods, so place, size and tilt vary independently. Side
        // 4, for example, is centred at (312, 230), 360 wide, turned 120 degrees and tilted 20
        // towards 188.
        at.centre = {300.0 + 12 * (i % 3), 230.0 + 10 * (i % 2)};
        at.width = 280 + 20.0 * (i % 5);
        at.rotation = 30.0 * static_cast<double>(i);
        at.tilt = 5.0 * static_cast<double>(i % 8);
        at.tiltDirection = 47.0 * static_cast<double>(i);
        const artest::Frame frame =
            MakeFrame({{name, at}}, artest::Ordinary(), 100 + i, /*clutter=*/i % 2 == 1);
        const std::vector<Detection> found = pipeline->DetectOnce(frame.gray);
        // Exactly one: a second side reported for the same note fails too, and found[0] is then
        // valid.
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_EQ(NameOf(found[0]), name);
        // The corners, to about a pixel; none of them more than three pixels off.
        EXPECT_LT(CornerError(found[0].corners, frame.corners[0]), 1.5) << name;
        for (int c = 0; c < 4; ++c) {
            EXPECT_LT(cv::norm(found[0].corners[c] - frame.corners[0][c]), 3.0) << name << c;
        }
    }
}

TEST_F(TargetDetectorTest, RecognisesSmallNotesFarFromTheCamera) {
    // A note a sixth to a fifth of the frame across: about a hundred pixels by fifty.
    const std::vector<std::size_t> sides = {0, 3, 6, 9};
    for (std::size_t k = 0; k < sides.size(); ++k) {
        const std::string& name = artest::SideNames()[sides[k]];
        NotePlacement at;
        // The notes shift and turn as they grow: the last is centred at (410, 300), 124 wide,
        // turned 225 degrees and tilted 30.
        at.centre = {200.0 + 70 * static_cast<double>(k), 180.0 + 40 * static_cast<double>(k)};
        at.width = 100 + 8.0 * static_cast<double>(k);
        at.rotation = 75.0 * static_cast<double>(k);
        at.tilt = 10.0 * static_cast<double>(k);
        at.tiltDirection = 60.0 * static_cast<double>(k);
        const artest::Frame frame =
            MakeFrame({{name, at}}, artest::Ordinary(), 300 + k, /*clutter=*/k % 2 == 1);
        const std::vector<Detection> found = pipeline->DetectOnce(frame.gray);
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_EQ(NameOf(found[0]), name);
        EXPECT_LT(CornerError(found[0].corners, frame.corners[0]), 2.0) << name;
    }
}

TEST_F(TargetDetectorTest, FindsNothingWhereThereIsNoNote) {
    // Even seeds add clutter, so both kinds of background are tried three times.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const artest::Frame frame = MakeFrame({}, artest::Ordinary(), seed, seed % 2 == 0);
        EXPECT_TRUE(pipeline->DetectOnce(frame.gray).empty()) << seed;
    }
}

TEST_F(TargetDetectorTest, FindsFourNotesAtOnce) {
    // One note in each quarter of the frame, each with a different name, so that a name identifies
    // one detection.
    const std::vector<PlacedNote> notes = {
        {"20G_Anverso", {{160, 120}, 250, 5, 10, 0}},
        {"500G_Reverso", {{480, 115}, 250, -8, 15, 90}},
        {"100G_Anverso", {{165, 360}, 250, 175, 10, 30}},
        {"1000G_Reverso", {{480, 365}, 250, -3, 20, 200}},
    };
    const artest::Frame frame = MakeFrame(notes, artest::Ordinary(), 7);
    const std::vector<Detection> found = pipeline->DetectOnce(frame.gray);
    ASSERT_EQ(found.size(), notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Detections may come in another order than the notes were placed, so they are matched by
        // name, while frame.corners follows the order of the notes.
        const auto it = std::find_if(found.begin(), found.end(), [&](const Detection& d) {
            return NameOf(d) == notes[i].name;
        });
        ASSERT_NE(it, found.end()) << notes[i].name;
        EXPECT_LT(CornerError(it->corners, frame.corners[i]), 2.0) << notes[i].name;
    }
}

TEST_F(TargetDetectorTest, AFingerAndAGlareDoNotHideTheNote) {
    NotePlacement at;
    at.width = 380;
    at.rotation = 20;
    // The disturbances come together: a finger over part of the note, a glare on it and a dimmed
    // picture. The corners must still be within two pixels on average terms of CornerError, though
    // part of the print cannot be matched.
    SceneLook look = artest::Ordinary();
    look.fingers.push_back({{260, 300}, 110, 45});
    look.glares.push_back({{380, 220}, 40, 0.7});
    look.brightness = 0.7;
    const artest::Frame frame = MakeFrame({{"200G_Reverso", at}}, look, 11);
    const std::vector<Detection> found = pipeline->DetectOnce(frame.gray);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(NameOf(found[0]), "200G_Reverso");
    EXPECT_LT(CornerError(found[0].corners, frame.corners[0]), 2.0);
}

} // namespace
} // namespace platform
