/*
 * Runs SdlAudioOutput on an SDL audio driver chosen through the environment: once on SDL's dummy
 * device, following a source through play, pause, resume and stop, and once with a driver that
 * does not exist.
 */
#include "platform/backend/SdlAudioOutput.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Chooses SDL's audio driver for one test.
class AudioDriver {
public:
    // SDL reads this variable when audio is opened, so the AudioDriver has to be declared before
    // the SdlAudioOutput.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

AudioClipPtr Tone() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tono";
    clip->sampleRate = 22050;
    clip->channels = 1;
    // 22050 samples in one channel at 22050 per second make one second of sound, at a constant
    // level.
    clip->samples.assign(22050, 1000);
    return clip;
}

TEST(AudioSdlOutputTest, PlaysOnTheDummyDevice) {
    AudioDriver driver("dummy");
    testsupport::LogCapture log;
    SdlAudioOutput output;
    ASSERT_TRUE(output.Available()) << (log.errors.empty() ? "" : log.errors[0]);
    EXPECT_GT(output.DeviceRate(), 0);
    const AudioSourceId source = output.CreateSource();
    output.Play(source, Tone(), true);
    EXPECT_TRUE(output.IsPlaying(source));
    output.Pause(source);
    EXPECT_FALSE(output.IsPlaying(source));
    output.Resume(source);
    EXPECT_TRUE(output.IsPlaying(source));
    output.Stop(source);
    EXPECT_FALSE(output.IsPlaying(source));
    EXPECT_TRUE(log.errors.empty());
}

TEST(AudioSdlOutputTest, WithoutADeviceWritesOneErrorLineAndPlaysNothing) {
    AudioDriver driver("fajovia-no-such-driver");
    testsupport::LogCapture log;
    SdlAudioOutput output;
    EXPECT_FALSE(output.Available());
    const AudioSourceId source = output.CreateSource();
    output.Play(source, Tone(), true);
    EXPECT_FALSE(output.IsPlaying(source));
    // Creating a source and playing on it add no further errors to the one about the device.
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace
} // namespace platform
