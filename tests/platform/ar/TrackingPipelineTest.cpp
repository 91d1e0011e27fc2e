/*
 * Feeds made-up camera frames to a TrackingPipeline and checks when it reports a note as found or
 * lost and how close its corners stay to the drawn ones. Play draws a frame per step, hands its
 * grey picture to Process and keeps the events and tracked notes by frame number, which the tests
 * compare with the target's index and the known corners. The pipeline remembers earlier frames, so
 * their order matters and each test builds its own. DetectOnce is checked apart, as it answers
 * from a single picture.
 */
#include "platform/ar/TrackingPipeline.h"

#include "NoteFixtures.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace platform {
namespace {

using artest::MakeFrame;
using Kind = PipelineEvent::Kind;

// A few sides, among them both sides of one note (the easiest to confuse).
const std::vector<std::string> someSides = {"20G_Anverso", "20G_Reverso", "100G_Anverso",
                                            "500G_Reverso", "1000G_Reverso"};

// Relies on the pipeline numbering its targets in the order of someSides, which holds until a
// target is removed. A name not in the list gives 5, the index of no target.
int IndexOf(const std::string& name) {
    return static_cast<int>(std::find(someSides.begin(), someSides.end(), name) -
                            someSides.begin());
}

// A smooth path around the middle of the picture: frame 0 is centred at (320, 270) without
// rotation. Between frames the centre moves by less than 7 across and 2.4 down, and the rotation
// by less than 1.4, like a hand-held note.
NotePlacement Wandering(int frame) {
    NotePlacement at;
    at.centre = {320 + 60 * std::sin(frame / 9.0), 240 + 30 * std::cos(frame / 13.0)};
    at.width = 330;
    at.rotation = 15 * std::sin(frame / 11.0);
    at.tilt = 20;
    at.tiltDirection = 60;
    return at;
}

// What Play collects: events are a flat list in order of arrival, while tracked has one entry per
// frame, empty when nothing is tracked.
struct Played {
    std::vector<std::pair<int, PipelineEvent>> events; // with the frame they came in
    std::vector<std::vector<TrackedNote>> tracked;     // per frame
};

// Each frame: the notes for that frame (empty: none).
Played Play(TrackingPipeline& pipeline,
            const std::function<std::vector<artest::PlacedNote>(int)>& notesAt, int frames) {
    Played run;
    for (int f = 0; f < frames; ++f) {
        // The last argument, 300 + f, differs per frame but is the same in every run, so a test
        // can build the very same frame again to learn its true corners.
        const FrameReport report =
            pipeline.Process(MakeFrame(notesAt(f), artest::Ordinary(), 300 + f).gray);
        for (const PipelineEvent& e : report.events) {
            run.events.emplace_back(f, e);
        }
        run.tracked.push_back(report.tracked);
    }
    return run;
}

TEST(TrackingPipelineTest, FoundAfterTwoAgreeingFramesAndLostOnceAfterFourFailing) {
    auto pipeline = artest::PipelineOf(someSides);
    // In view for frames 0 to 29, then gone.
    const Played run = Play(
        *pipeline,
        [](int f) {
            return f < 30 ? std::vector<artest::PlacedNote>{{"100G_Anverso", Wandering(f)}}
                          : std::vector<artest::PlacedNote>{};
        },
        40);
    ASSERT_EQ(run.events.size(), 2u);
    EXPECT_EQ(run.events[0].first, 1); // seen in frame 0, agreeing in frame 1
    EXPECT_EQ(run.events[0].second.kind, Kind::Found);
    EXPECT_EQ(run.events[0].second.target, IndexOf("100G_Anverso"));
    EXPECT_EQ(run.events[1].first, 33); // four failing frames: 30, 31, 32, 33
    EXPECT_EQ(run.events[1].second.kind, Kind::Lost);
    EXPECT_TRUE(run.tracked[0].empty());
    // Frames 30 to 32 are included: the note has already gone, but fewer than four frames have
    // failed, so it is still tracked. ASSERT also guards the [0] further down.
    for (int f = 1; f < 33; ++f) {
        ASSERT_EQ(run.tracked[static_cast<std::size_t>(f)].size(), 1u) << f;
    }
    EXPECT_TRUE(run.tracked[33].empty());
    // While in view, the smoothed corners stay on the moving note.
    for (int f = 2; f < 30; ++f) {
        // Built with the same arguments as the frame Play used, so these corners belong to the
        // picture the pipeline saw.
        const artest::Frame truth =
            MakeFrame({{"100G_Anverso", Wandering(f)}}, artest::Ordinary(), 300 + f);
        EXPECT_LT(
            CornerError(run.tracked[static_cast<std::size_t>(f)][0].corners, truth.corners[0]), 3.0)
            << f;
    }
}

TEST(TrackingPipelineTest, AFlashOfAnotherSideIsNotReportedAndTheSideNeverFlickers) {
    auto pipeline = artest::PipelineOf(someSides);
    // The front, turned over to the back at frame 20 (the same place).
    const Played run = Play(
        *pipeline,
        [](int f) {
            // The 16 frames after the turn leave room for the four failing frames that lose the
            // front and the two agreeing ones that find the back.
            return std::vector<artest::PlacedNote>{
                {f < 20 ? "20G_Anverso" : "20G_Reverso", Wandering(f)}};
        },
        36);
    // Frame numbers are dropped: only the order of events is fixed here, not the moment of the
    // change.
    std::vector<std::pair<Kind, int>> seen;
    for (const auto& [frame, e] : run.events) {
        seen.emplace_back(e.kind, e.target);
    }
    // Each side once: the front found, lost, and only then the back found.
    EXPECT_EQ(seen, (std::vector<std::pair<Kind, int>>{{Kind::Found, IndexOf("20G_Anverso")},
                                                       {Kind::Lost, IndexOf("20G_Anverso")},
                                                       {Kind::Found, IndexOf("20G_Reverso")}}));
    for (const auto& tracked : run.tracked) {
        EXPECT_LE(tracked.size(), 1u); // never both sides at once
    }
}

TEST(TrackingPipelineTest, TracksFourNotesAtOnce) {
    auto pipeline = artest::PipelineOf(someSides);
    const std::vector<std::string> names = {"20G_Anverso", "100G_Anverso", "500G_Reverso",
                                            "1000G_Reverso"};
    // One centre per quarter of the picture. With a width of 270 the left notes span about 30 to
    // 300 and the right ones 340 to 610 before rotation, so they do not overlap.
    const cv::Point2d places[] = {{165, 125}, {475, 120}, {160, 360}, {480, 355}};
    const Played run = Play(
        *pipeline,
        [&](int f) {
            std::vector<artest::PlacedNote> notes;
            for (int i = 0; i < 4; ++i) {
                NotePlacement at;
                at.centre = places[i] + cv::Point2d(5 * std::sin(f / 5.0), 3 * std::cos(f / 7.0));
                at.width = 270;
                at.rotation = i * 7 - 10;
                at.tilt = 15;
                at.tiltDirection = 90.0 * i;
                notes.push_back({names[static_cast<std::size_t>(i)], at});
            }
            return notes;
        },
        20);
    // Four events, all of them Found, also means that no note was lost on the way.
    int found = 0;
    for (const auto& [frame, e] : run.events) {
        EXPECT_EQ(e.kind, Kind::Found);
        ++found;
    }
    EXPECT_EQ(found, 4);
    // Frames 0 to 11 are left for picking up all four notes; the test does not fix when each one
    // is found.
    for (int f = 12; f < 20; ++f) {
        EXPECT_EQ(run.tracked[static_cast<std::size_t>(f)].size(), 4u) << f;
    }
}

TEST(TrackingPipelineTest, ALargeFrameIsAnsweredInItsOwnPixelsAndANewSizeStartsAfresh) {
    auto pipeline = artest::PipelineOf(someSides);
    const artest::Frame small = MakeFrame({{"100G_Anverso", Wandering(0)}}, artest::Ordinary(), 1);
    cv::Mat large;
    cv::resize(small.gray, large, cv::Size(), 2.0, 2.0, cv::INTER_LINEAR);
    Quad doubled;
    for (int i = 0; i < 4; ++i) {
        // Coordinates name pixel centres, so doubling the size maps p to (p + 0.5) * 2 - 0.5: 100
        // becomes 200.5, not 200.
        doubled[i] =
            (small.corners[0][i] + cv::Point2f(0.5f, 0.5f)) * 2.0f - cv::Point2f(0.5f, 0.5f);
    }
    const std::vector<Detection> found = pipeline->DetectOnce(large);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_LT(CornerError(found[0].corners, doubled), 2.0);

    // The first sighting reports nothing yet; the second call, with the same picture, makes the
    // note tracked.
    pipeline->Process(large);
    FrameReport report = pipeline->Process(large);
    ASSERT_EQ(report.tracked.size(), 1u);
    EXPECT_LT(CornerError(report.tracked[0].corners, doubled), 2.0);
    // The camera changes to 640 x 480: the note is lost, then found again at the new size.
    report = pipeline->Process(small.gray);
    // The change of size drops the track at once, without waiting for four failing frames,
    // although the note is in this picture too.
    ASSERT_EQ(report.events.size(), 1u);
    EXPECT_EQ(report.events[0].kind, Kind::Lost);
    EXPECT_TRUE(report.tracked.empty());
    // The previous call already counted as the first sighting at the new size, so one more frame
    // is enough.
    report = pipeline->Process(small.gray);
    ASSERT_EQ(report.events.size(), 1u);
    EXPECT_EQ(report.events[0].kind, Kind::Found);
    EXPECT_LT(CornerError(report.tracked[0].corners, small.corners[0]), 2.0);
}

TEST(TrackingPipelineTest, DetectOnceRemembersNothing) {
    auto pipeline = artest::PipelineOf(someSides);
    const artest::Frame frame = MakeFrame({{"500G_Reverso", Wandering(3)}}, artest::Ordinary(), 4);
    for (int i = 0; i < 2; ++i) {
        const std::vector<Detection> found = pipeline->DetectOnce(frame.gray);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].target, IndexOf("500G_Reverso"));
    }
    // A sequence after it starts from nothing: found only at its second frame.
    EXPECT_TRUE(pipeline->Process(frame.gray).events.empty());
    // Had the DetectOnce calls counted as sightings, this event would have come one call earlier.
    EXPECT_EQ(pipeline->Process(frame.gray).events.size(), 1u);
}

TEST(TrackingPipelineTest, RemovingATargetForgetsItsTrackWithoutAReport) {
    auto pipeline = artest::PipelineOf(someSides);
    const auto notes = [](int f) {
        return std::vector<artest::PlacedNote>{{"1000G_Reverso", Wandering(f)}};
    };
    // Three frames are enough for the note to be tracked before the removals; the returned record
    // is not needed.
    Play(*pipeline, notes, 3);
    // 500G_Reverso has index 3, so 1000G_Reverso moves from 4 to 3 and its track must follow.
    // IndexOf no longer applies, which is why the name is read through Target.
    pipeline->RemoveTarget(IndexOf("500G_Reverso")); // another one: indexes after it shift
    FrameReport report = pipeline->Process(MakeFrame(notes(3), artest::Ordinary(), 303).gray);
    ASSERT_EQ(report.tracked.size(), 1u);
    EXPECT_EQ(pipeline->Target(report.tracked[0].target).name, "1000G_Reverso");
    pipeline->RemoveTarget(report.tracked[0].target);
    report = pipeline->Process(MakeFrame(notes(4), artest::Ordinary(), 304).gray);
    // The note is still in view, but its target has gone: there is neither a Lost event nor a new
    // sighting.
    EXPECT_TRUE(report.events.empty());
    EXPECT_TRUE(report.tracked.empty());
}

} // namespace
} // namespace platform
