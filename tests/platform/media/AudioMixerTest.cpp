/*
 * Drives the software mixer by hand and compares the 16-bit samples it writes. The fixture owns a
 * 48 kHz mixer with one source and captures log lines; a test starts clips and then pulls frames.
 * Each Mix call moves the playing sources on, so successive calls in a test continue from where
 * the last one ended.
 */
#include "platform/media/AudioMixer.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

AudioClipPtr Clip(std::vector<std::int16_t> samples, int channels = 1, int rate = 48000) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tono";
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples = std::move(samples);
    return clip;
}

class AudioMixerTest : public ::testing::Test {
protected:
    // The left channel of `frames` stereo frames.
    std::vector<std::int16_t> MixLeft(std::size_t frames) {
        // The buffer starts at 1234, not zero, so a silent mixer passes only if it overwrites the
        // whole output.
        std::vector<std::int16_t> out(frames * 2, 1234);
        mixer.Mix(out);
        std::vector<std::int16_t> left;
        for (std::size_t i = 0; i < frames; ++i) {
            EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "mono feeds both sides, frame " << i;
            left.push_back(out[2 * i]);
        }
        return left;
    }

    // The mixer must be declared before the source, whose initialiser calls it.
    AudioMixer mixer{48000};
    AudioSourceId source = mixer.CreateSource();
    testsupport::LogCapture log;
};

TEST_F(AudioMixerTest, ClipEndsUnlessLooped) {
    mixer.Play(source, Clip({100, 200, 300}), false);
    EXPECT_EQ(MixLeft(5), (std::vector<std::int16_t>{100, 200, 300, 0, 0}));
    EXPECT_FALSE(mixer.IsPlaying(source));

    mixer.Play(source, Clip({100, 200, 300}), true);
    EXPECT_EQ(MixLeft(7), (std::vector<std::int16_t>{100, 200, 300, 100, 200, 300, 100}));
    EXPECT_TRUE(mixer.IsPlaying(source));
}

TEST_F(AudioMixerTest, ResamplesLinearlyToTheOutputRate) {
    // A 24 kHz clip advances half a sample per output frame: positions 0, 0.5, 1 and 1.5 give 0,
    // 500, 1000 and 1000, the last sample being held as it has no successor. Position 2 is past
    // the end and silent.
    mixer.Play(source, Clip({0, 1000}, 1, 24000), false);
    EXPECT_EQ(MixLeft(5), (std::vector<std::int16_t>{0, 500, 1000, 1000, 0}));
    EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(AudioMixerTest, VolumeAndMuteScaleWhilePlayingOn) {
    const AudioClipPtr tone = Clip(std::vector<std::int16_t>(100, 1000), 1);
    mixer.Play(source, tone, true);
    mixer.SetVolume(source, 0.5f);
    EXPECT_EQ(MixLeft(2), (std::vector<std::int16_t>{500, 500}));
    mixer.SetMuted(source, true);
    EXPECT_EQ(MixLeft(2), (std::vector<std::int16_t>{0, 0}));
    EXPECT_TRUE(mixer.IsPlaying(source));
    mixer.SetMuted(source, false);
    mixer.SetVolume(source, 7.0f); // clamped to 1
    EXPECT_EQ(MixLeft(1), (std::vector<std::int16_t>{1000}));
}

TEST_F(AudioMixerTest, StereoKeepsItsSidesAndSourcesAddUpWithoutWrapping) {
    // Samples alternate left and right, so each clip holds two frames. In the second frame the
    // sums are 60000 and -60000, which stop at the 16-bit limits instead of wrapping round.
    mixer.Play(source, Clip({1000, -1000, 30000, -30000}, 2), false);
    const AudioSourceId other = mixer.CreateSource();
    mixer.Play(other, Clip({0, 0, 30000, -30000}, 2), false);
    std::vector<std::int16_t> out(4);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1000, -1000, 32767, -32768}));
}

TEST_F(AudioMixerTest, PauseKeepsThePositionAndStopRewinds) {
    mixer.Play(source, Clip({1, 2, 3, 4, 5, 6}), false);
    EXPECT_EQ(MixLeft(2), (std::vector<std::int16_t>{1, 2}));
    mixer.Pause(source);
    EXPECT_FALSE(mixer.IsPlaying(source));
    EXPECT_EQ(MixLeft(2), (std::vector<std::int16_t>{0, 0}));
    mixer.Resume(source);
    EXPECT_EQ(MixLeft(2), (std::vector<std::int16_t>{3, 4}));
    mixer.Stop(source);
    mixer.Resume(source); // nothing to resume once stopped
    EXPECT_FALSE(mixer.IsPlaying(source));
    EXPECT_EQ(MixLeft(1), (std::vector<std::int16_t>{0}));
}

// A null clip, a clip with three channels and an unknown source each log one line. Asking
// IsPlaying about source 999 logs nothing, so the count stays at three until Stop is called on the
// destroyed source.
TEST_F(AudioMixerTest, BadRequestsWriteAnErrorLineAndPlayNothing) {
    mixer.Play(source, nullptr, false);
    mixer.Play(source, Clip({1, 2, 3}, 3), false);
    mixer.Play(999, Clip({1}), false);
    EXPECT_FALSE(mixer.IsPlaying(source));
    EXPECT_FALSE(mixer.IsPlaying(999));
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(MixLeft(1), (std::vector<std::int16_t>{0}));
    mixer.DestroySource(source);
    mixer.Stop(source);
    EXPECT_EQ(log.errors.size(), 4u);
}

} // namespace
} // namespace platform
