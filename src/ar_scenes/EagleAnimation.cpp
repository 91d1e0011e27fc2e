/*
 * Restarts one audio source whenever the clip's event arrives. The event needs the source that
 * OnStarted finds, so it must not come earlier.
 */
#include "ar_scenes/EagleAnimation.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"

void EagleAnimation::OnCreated() {
    platform::AnimationEvents::Register<EagleAnimation>("PlayEagleSound",
                                                        &EagleAnimation::PlayEagleSound);
}

void EagleAnimation::OnStarted() {
    audioData = Object().FindComponent<platform::AudioSource>();
}

void EagleAnimation::PlayEagleSound() {
    platform::AudioSource& audio = platform::Require(audioData, *this, "audioData");
    // Stopping first makes a call that is still sounding begin again.
    audio.Stop();
    audio.Play();
}
