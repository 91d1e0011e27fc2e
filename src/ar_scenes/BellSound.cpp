/*
 * Connects a named clip event to the object's audio source.
 */
#include "ar_scenes/BellSound.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/SceneObject.h"

void BellSound::OnCreated() {
    platform::AnimationEvents::Register<BellSound>("playSound", &BellSound::playSound);
}

void BellSound::OnStarted() {
    bellSound = Object().FindComponent<platform::AudioSource>();
}

void BellSound::playSound() {
    // The reference is empty until OnStarted has run, or when the object has no source; the event
    // is then ignored.
    if (platform::AudioSource* audio = bellSound.Get()) {
        audio->Play();
    }
}
