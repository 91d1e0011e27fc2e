// A sound that plays as soon as its component starts, with two buttons drawn on the screen
// while it is active: "Pause" at (10, 70) and "Continue" at (10, 170), 150 x 30 pixels each.
// Animation event: "Play".
#pragma once

#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/ImmediateGui.h"

class AudioPlay : public platform::ImmediateGuiComponent {
public:
    // Animation event: plays the sound again from the start.
    void Play();

    // Makes the animation event known.
    void OnCreated() override;
    // Takes its object's audio source and plays it.
    void OnStarted() override;
    void OnGui(platform::ImmediateGui& gui) override;

private:
    platform::Ref<platform::AudioSource> audioData;
};
