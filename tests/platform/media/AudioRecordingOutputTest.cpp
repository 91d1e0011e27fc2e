/*
 * Tests the audio output that plays no sound but works out from a clock what would be heard, and
 * records each start and stop. The clock is a plain number the tests set, so hours could pass
 * without waiting and end times can be checked exactly. Playing state and position follow from the
 * time since the start, the clip's length, pauses and looping.
 */
#include "platform/media/RecordingAudioOutput.h"
#include "support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace platform {
namespace {

// A clip of `seconds` at 1 kHz mono.
AudioClipPtr Clip(const char* name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->channels = 1;
    // Only the length matters, so the samples are zeros: 2.0 seconds give 2000 of them.
    clip->samples.assign(static_cast<std::size_t>(seconds * 1000), 0);
    return clip;
}

class AudioRecordingOutputTest : public ::testing::Test {
protected:
    // The output reads this through the captured pointer, so assigning it moves time for every
    // later call.
    double now = 0.0;
    RecordingAudioOutput output{[this] { return now; }};
    AudioSourceId source = output.CreateSource();
    testsupport::LogCapture log;
};

TEST_F(AudioRecordingOutputTest, PlaysForTheClipDurationUnlessLooped) {
    output.Play(source, Clip("campana", 2.0), false);
    now = 1.99;
    EXPECT_TRUE(output.IsPlaying(source));
    EXPECT_NEAR(output.Position(source), 1.99, 1e-9);
    // The end is exclusive: at exactly 2.0 the clip is over and its position reads 0 again.
    now = 2.0;
    EXPECT_FALSE(output.IsPlaying(source));
    EXPECT_EQ(output.Position(source), 0.0);

    output.Play(source, Clip("mar", 2.0), true);
    // The loop started at 2.0, so 100.5 seconds have passed: fifty full rounds of 2 seconds and
    // 0.5 into the next.
    now = 102.5;
    EXPECT_TRUE(output.IsPlaying(source));
    EXPECT_NEAR(output.Position(source), 0.5, 1e-9);
}

TEST_F(AudioRecordingOutputTest, PauseHoldsTheClipUntilResumed) {
    output.Play(source, Clip("campana", 2.0), false);
    now = 0.5;
    output.Pause(source);
    // Time spent paused does not count. Half a second was played, so after resuming at 5.0 the
    // remaining 1.5 seconds run out at 6.5.
    now = 5.0;
    EXPECT_FALSE(output.IsPlaying(source));
    EXPECT_NEAR(output.Position(source), 0.5, 1e-9);
    output.Resume(source);
    now = 6.4;
    EXPECT_TRUE(output.IsPlaying(source));
    now = 6.5;
    EXPECT_FALSE(output.IsPlaying(source));
}

TEST_F(AudioRecordingOutputTest, RecordsPlaysAndStopsInOrder) {
    using Kind = AudioEvent::Kind;
    output.Play(source, Clip("aguila", 1.0), false);
    now = 0.25;
    output.Stop(source);
    output.Play(source, Clip("aguila", 1.0), true);
    EXPECT_TRUE(output.IsPlaying(source));
    const std::vector<AudioEvent>& events = output.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::Play);
    EXPECT_EQ(events[0].clip, "aguila");
    EXPECT_FALSE(events[0].loop);
    EXPECT_EQ(events[0].time, 0.0);
    EXPECT_EQ(events[1].kind, Kind::Stop);
    EXPECT_EQ(events[1].time, 0.25);
    EXPECT_EQ(events[2].kind, Kind::Play);
    EXPECT_TRUE(events[2].loop);
    EXPECT_EQ(events[2].source, source);
}

TEST_F(AudioRecordingOutputTest, VolumeIsClamped) {
    struct Case {
        float set;
        float read;
    };
    // NaN needs its own case because it fails every ordered comparison and can slip through a
    // simple clamp; here it must read back as 0.
    for (const Case& c :
         {Case{0.4f, 0.4f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{std::nanf(""), 0.0f}}) {
        output.SetVolume(source, c.set);
        EXPECT_EQ(output.Volume(source), c.read) << c.set;
    }
    output.SetMuted(source, true);
    EXPECT_TRUE(output.Muted(source));
}

TEST_F(AudioRecordingOutputTest, UnknownSourcesAndMissingClipsWriteErrorLines) {
    EXPECT_FALSE(output.IsPlaying(42));
    EXPECT_TRUE(log.errors.empty()); // asking is not an error
    // The three error lines come from Play on an unknown source, Play without a clip and Stop on a
    // destroyed source. None of them leaves an event behind.
    output.Play(42, Clip("campana", 1.0), false);
    output.Play(source, nullptr, false);
    EXPECT_FALSE(output.IsPlaying(source));
    output.DestroySource(source);
    EXPECT_EQ(output.SourceCount(), 0u);
    output.Stop(source);
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_TRUE(output.Events().empty());
}

} // namespace
} // namespace platform
