// Receives the monarch clip's "StartNextAnimation" moments and hands each to the one callback
// set at the time (none: nothing happens).
#pragma once

#include "ar_scenes/SceneCallback.h"
#include "platform/core/Component.h"

class ButterflyAnimationScript : public platform::Component {
public:
    using Callback = SceneCallback;

    // Replaces the callback (none clears it).
    void SetCallback(Callback value);
    // Animation event.
    void StartNextAnimation();

    // Makes the animation event known.
    void OnCreated() override;

private:
    Callback callback;
};
