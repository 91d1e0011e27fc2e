// The jaguar scene's monkey: relays the moments its clip marks (scared, hidden) as events and
// plays its sound when the clip asks. Animation events: "MonkeySoundCallback",
// "MonkeyScaredCallback", "MonkeyHiddenCallback".
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"

class MonkeyScript : public platform::Component {
public:
    // Callbacks with no arguments and no result, called in the order they were added.
    using MonkeyHidden = platform::CallbackList<>;
    using MonkeyScared = platform::CallbackList<>;

    MonkeyHidden OnMonkeyHidden;
    MonkeyScared OnMonkeyScared;

    // Animation events.
    void MonkeySoundCallback();
    void MonkeyScaredCallback();
    void MonkeyHiddenCallback();

    // Makes the animation events known.
    void OnCreated() override;
    // Takes its object's audio source.
    void OnStarted() override;

private:
    platform::Ref<platform::AudioSource> monkeyAudio;
};
