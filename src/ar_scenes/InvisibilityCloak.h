// The cube that hides the butterfly scene's flower: started, it rises from its start height to
// the `endSide` marker at `speedMove` local units per second while shrinking on every axis at
// `speedShrink` per second (frame-time steps); once its X scale is below 0.1 it calls its
// callback (once per run), and when it has both risen and vanished it stops and disables
// itself. RestartValues() puts it back.
#pragma once

#include "ar_scenes/SceneCallback.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/math/Vec3.h"

class InvisibilityCloak : public platform::Component {
public:
    using Callback = SceneCallback;

    // Markers of the start and end heights (local Y).
    platform::Ref<platform::SceneObject> startSide;
    platform::Ref<platform::SceneObject> endSide;
    float speedMove = 0.1f;
    float speedShrink = 0.1f;

    // Keeps the callback and starts rising and shrinking.
    void StartAnimation(Callback value);
    // Back to the start scale at (0, -0.184, 0), the callback armed again.
    void RestartValues();

    void OnStarted() override;

private:
    static constexpr float scaleXCallback = 0.1f;

    platform::Sequence Run();
    void Rise();
    void Shrink();

    platform::Vec3 currentPos{0.0f, 0.0f, 0.0f};
    platform::Vec3 startScale{0.4f, 0.5f, 0.4f};
    platform::Vec3 startPos{0.0f, -0.184f, 0.0f};
    platform::Vec3 currentScale;
    bool isCallbackCalled = false;
    bool finishMove = false;
    bool finishShrink = false;
    Callback callback;
};
