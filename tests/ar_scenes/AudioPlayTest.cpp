// AudioPlay's sound starts with it, and its two on-screen buttons pause and resume it.
#include "ar_scenes/AudioPlay.h"

#include "../platform/ui/OffscreenRig.h"
#include "platform/core/Services.h"
#include "platform/media/AudioSource.h"
#include "platform/media/RecordingAudioOutput.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioPlayTest, PlaysAtOnceAndItsButtonsPauseAndContinue) {
    uitest::OffscreenRig rig(400, 300);
    auto audio = std::make_shared<platform::RecordingAudioOutput>(
        [&rig] { return rig.app.Engine().TimePrecise(); });
    platform::Services::Set<platform::AudioOutput>(audio);
    platform::SceneObject& player = rig.Create("music");
    player.SetActive(false);
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = "PeriodMusic";
    clip->sampleRate = 100;
    clip->channels = 1;
    clip->samples.resize(1000);
    platform::AudioSource& source = player.Attach<platform::AudioSource>();
    source.clip = clip;
    player.Attach<AudioPlay>();
    player.SetActive(true);

    const platform::Texture shot = rig.Shot();
    EXPECT_TRUE(source.IsPlaying());
    // "Pause" spans y 70..100 and "Continue" y 170..200, both x 10..160.
    EXPECT_GT(uitest::OffscreenRig::PixelAt(shot, 20, 75)[0], 30);
    EXPECT_GT(uitest::OffscreenRig::PixelAt(shot, 20, 175)[0], 30);
    EXPECT_EQ(uitest::OffscreenRig::PixelAt(shot, 20, 140), (uitest::Rgba{0, 0, 0, 255}));

    rig.backend.Script().Tap({85, 85});
    rig.app.RunFrames(4);
    EXPECT_FALSE(source.IsPlaying());
    rig.app.RunFrames(20);
    rig.backend.Script().Tap({85, 185});
    rig.app.RunFrames(4);
    EXPECT_TRUE(source.IsPlaying());
    // Paused for a while: the sound went on from where it was, not from the start.
    EXPECT_LT(audio->Position(1), rig.app.Engine().Time() - 0.3);
    EXPECT_GT(audio->Position(1), 0.0);
}

} // namespace
