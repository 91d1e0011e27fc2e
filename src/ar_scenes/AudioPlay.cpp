/*
 * Plays one audio source, found at start, from three places: the start itself, the animation event
 * and the on-screen buttons. The lookup in OnStarted has to come before Play, which requires the
 * source.
 */
#include "ar_scenes/AudioPlay.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"

void AudioPlay::OnCreated() {
    platform::AnimationEvents::Register<AudioPlay>("Play", &AudioPlay::Play);
}

void AudioPlay::OnStarted() {
    audioData = Object().FindComponent<platform::AudioSource>();
    Play();
}

void AudioPlay::Play() {
    platform::Require(audioData, *this, "audioData").Play();
}

void AudioPlay::OnGui(platform::ImmediateGui& gui) {
    if (gui.Button({10, 70, 150, 30}, "Pause")) {
        platform::Require(audioData, *this, "audioData").Pause();
    }
    // Uses Resume and not Play, so the sound goes on from where it was paused.
    if (gui.Button({10, 170, 150, 30}, "Continue")) {
        platform::Require(audioData, *this, "audioData").Resume();
    }
}
