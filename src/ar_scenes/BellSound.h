// The bell's ring, played when the bell's clip asks. Animation event: "playSound".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"

class BellSound : public platform::Component {
public:
    // Animation event: plays the ring, once the component has started (before, nothing).
    void playSound();

    // Makes the animation event known.
    void OnCreated() override;
    // Takes its object's audio source.
    void OnStarted() override;

private:
    platform::Ref<platform::AudioSource> bellSound;
};
