/*
 * Tests the audio component on a scene object, with a recording output registered as the audio
 * service. The output takes its time from the engine, so running frames is what makes clips
 * progress and end. The component passes on play, pause, volume and mute, and tests read the
 * result either from it or from the output's list of playing sounds. Hiding, copying and
 * destroying the object must keep the output's sources in step.
 */
#include "platform/media/AudioSource.h"

#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/media/RecordingAudioOutput.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

AudioClipPtr Clip(const char* name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->channels = 1;
    clip->samples.assign(static_cast<std::size_t>(seconds * 1000), 0);
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The component is attached while the members are initialised, before this body registers the
    // output, so it has to cope with an output that appears later.
    AudioSourceTest() {
        Services::Set<AudioOutput>(output);
        sound.clip = Clip("campana", 2.0);
    }

    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame instead of cutting a frame
        // off when the division lands just below it.
        app.RunFrames(static_cast<int>(seconds / testsupport::TestApp::kFrameTime + 0.5f));
    }
    // What a listener hears of the source's clip right now.
    std::vector<PlayingSound> Heard() const {
        std::vector<PlayingSound> heard;
        for (const PlayingSound& playing : output->Playing()) {
            if (playing.Heard()) {
                heard.push_back(playing);
            }
        }
        return heard;
    }

    // The app comes first because the output's clock and the scene object below both depend on its
    // engine.
    testsupport::TestApp app;
    std::shared_ptr<RecordingAudioOutput> output =
        std::make_shared<RecordingAudioOutput>([this] { return app.Engine().TimePrecise(); });
    SceneObject& object = app.Engine().CreateObject("Sound");
    AudioSource& sound = object.Attach<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysOnceForTheClipOrLoopsUntilStopped) {
    sound.Play();
    Run(1.0f);
    EXPECT_TRUE(sound.IsPlaying());
    // Together the runs make 2.1 seconds, just past the 2-second clip, so frame rounding cannot
    // decide the outcome.
    Run(1.1f);
    EXPECT_FALSE(sound.IsPlaying());

    sound.loop = true;
    sound.Play();
    Run(5.0f);
    EXPECT_TRUE(sound.IsPlaying());
    sound.Stop();
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(output->Playing().empty());
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceUntilResumed) {
    sound.Play();
    Run(0.5f);
    sound.Pause();
    Run(5.0f);
    EXPECT_FALSE(sound.IsPlaying());
    sound.Resume();
    Run(1.0f);
    EXPECT_TRUE(sound.IsPlaying());
    Run(0.6f);
    EXPECT_FALSE(sound.IsPlaying()) << "0.5 s before the pause and 1.5 s after it";
}

TEST_F(AudioSourceTest, VolumeIsKeptWhileStoppedAndHeardOnlyAboveSilence) {
    sound.SetVolume(0.4f);
    sound.loop = true;
    sound.Play();
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_FLOAT_EQ(Heard()[0].volume, 0.4f);
    sound.SetVolume(0.0f);
    EXPECT_TRUE(sound.IsPlaying()) << "silenced, not stopped";
    // A volume of zero leaves the sound in the playing list but out of the heard one, which is why
    // the two are checked separately.
    EXPECT_TRUE(Heard().empty());
    sound.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(sound.Volume(), 1.0f);
    sound.SetMuted(true);
    EXPECT_TRUE(Heard().empty());
    sound.SetMuted(false);
    EXPECT_EQ(Heard().size(), 1u);
}

TEST_F(AudioSourceTest, HiddenObjectsAreSilentAndShownOnesPlayWhenAskedTo) {
    sound.loop = true;
    sound.playWhenEnabled = true;
    // The object starts active, so it is hidden first to make the next call a real change from
    // hidden to shown, which starts the sound.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(sound.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioSourceTest, CopiesGetTheirOwnSourceAndDestroyedOnesGiveTheirsBack) {
    sound.loop = true;
    sound.SetVolume(0.5f);
    sound.Play();
    SceneObject& copyObject = Copy(object);
    app.RunFrames(1);
    auto* copy = copyObject.FindComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsPlaying()) << "a copy does not share the original's source";
    EXPECT_FLOAT_EQ(copy->Volume(), 0.5f);
    copy->Play();
    EXPECT_EQ(output->Playing().size(), 2u);
    EXPECT_EQ(output->SourceCount(), 2u);
    copyObject.Destroy();
    // The copy's source is counted again only after a frame has run following Destroy.
    app.RunFrames(1);
    EXPECT_EQ(output->SourceCount(), 1u);
    EXPECT_EQ(output->Playing().size(), 1u);
}

TEST_F(AudioSourceTest, WithoutAClipOrAnOutputNothingPlays) {
    sound.clip = nullptr;
    sound.Play();
    EXPECT_TRUE(app.HasErrorContaining("has no clip"));
    EXPECT_FALSE(sound.IsPlaying());

    Services::Set<AudioOutput>(nullptr);
    sound.clip = Clip("mar", 1.0);
    // With no output registered the volume is still kept, so it must live in the component and not
    // only in the output.
    sound.SetVolume(0.3f);
    sound.Play();
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(sound.Volume(), 0.3f);
}

} // namespace
} // namespace platform
