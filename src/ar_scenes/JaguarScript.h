// The jaguar scene's jaguar: plays its attack and rest sounds when its clip asks and relays the
// clip's rest moment as an event. Its object carries two audio sources, the rest sound first and
// the attack sound second. Animation events: "JaguarAttackCallback", "JaguarRestCallback",
// "JaguarRestSoundCallback".
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"

class JaguarScript : public platform::Component {
public:
    // Callbacks with no arguments and no result, called in the order they were added.
    using JaguarRest = platform::CallbackList<>;

    JaguarRest OnJaguarRest;

    // Animation events.
    void JaguarAttackCallback();
    void JaguarRestCallback();
    void JaguarRestSoundCallback();

    // Makes the animation events known.
    void OnCreated() override;
    // Takes its object's two audio sources.
    void OnStarted() override;

private:
    platform::Ref<platform::AudioSource> jaguarAttackAudio;
    platform::Ref<platform::AudioSource> jaguarRestAudio;
};
