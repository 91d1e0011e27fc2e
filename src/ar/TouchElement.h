// The AR screen's one tap handler for touchable features: a tap on a locked padlock opens its
// feature (the element rises, grows, draws its frame, starts its animated picture, and a panel
// slides in with its texts); a tap on the open padlock, on another padlock, or elsewhere in the
// view closes it. Taps that land on the screen's UI (buttons, panels) are the UI's.
#pragma once

#include "app/OpenedElementHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec3.h"

class ARGifAnimation;
class AnimationMarco;
class ElementInfoAR;
class ElementProperties;
class PadlockAnimation;

class TouchElement : public platform::Component, public OpenedElementHolder {
public:
    // Editor-set.
    platform::Ref<ElementInfoAR> elementoInfo;

    // The padlock last tapped and its element object.
    platform::Ref<platform::SceneObject> goPadlock;
    platform::Ref<platform::SceneObject> goElement;
    platform::Vec3 posElement;
    platform::Vec3 posPadlock;
    // X = -1: no display scale recorded.
    platform::Vec3 goalScale{-1.0f, -1.0f, -1.0f};
    platform::Vec3 stepScale;
    platform::Ref<ARGifAnimation> animatableElement;
    platform::Ref<PadlockAnimation> padlockAnimation;
    platform::Ref<ElementProperties> elementProperties;
    platform::Ref<AnimationMarco> animationMarco;
    float currentPosY = 0.0f;
    float distance = 0.0f;
    float stepDistance = 0.0f;
    static constexpr float animationSeconds = 1.0f;
    bool isAnimating = false;

    // Local Y of a closed element and of a padlock put back.
    static constexpr float closedElementY = -0.15f;
    static constexpr float restingPadlockY = 0.725f;

    // Taps, then one frame of the rise and growth, then the animated picture once risen.
    void OnFrame() override;

    // Closes the open feature, if any.
    void Stop() override;
    // The back button's question: a feature's panel is shown.
    bool IsElementPanelActive() const override;

private:
    void HandleTap();
    void Open();
    void RestartAll();
    void Rise();
    bool FeatureOpen() const { return goPadlock && goElement; }
};
