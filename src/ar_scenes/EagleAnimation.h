// The eagle's call, restarted from the start each time the eagle's clip asks. Animation event:
// "PlayEagleSound".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"

class EagleAnimation : public platform::Component {
public:
    // Animation event: stops the call and plays it again from the start.
    void PlayEagleSound();

    // Makes the animation event known.
    void OnCreated() override;
    // Takes its object's audio source.
    void OnStarted() override;

private:
    platform::Ref<platform::AudioSource> audioData;
};
