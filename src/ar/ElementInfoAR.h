// The two information panels of the AR screen's touchable features: one waits off the right
// edge, one off the left, and the one on the side away from the opened feature slides in with
// the element type's name and the element's description.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace platform {
class Text;
class UiRect;
} // namespace platform

class ElementInfoAR : public platform::Component {
public:
    // Editor-set: the right and left panels and their texts.
    platform::Ref<platform::UiRect> rectR;
    platform::Ref<platform::UiRect> rectL;
    platform::Ref<platform::Text> elementTitleR;
    platform::Ref<platform::Text> elementDescriptionR;
    platform::Ref<platform::Text> elementTitleL;
    platform::Ref<platform::Text> elementDescriptionL;

    // No slide is running: padlock taps are taken.
    bool isInteractable = true;
    // A panel is shown or sliding in.
    bool isActive = false;
    platform::Vec3 rightInitPos;
    platform::Vec3 leftInitPos;
    platform::Vec3 rightPos;
    platform::Vec3 lefttPos;
    float rightGoalPosX = 0.0f;
    float leftGoalPosX = 0.0f;
    static constexpr float speed = 500.0f;
    // The slides started by the last ActiveOnAR.
    platform::SequenceHandle cLeft;
    platform::SequenceHandle cRight;

    // Takes the resting places and where each panel stops: half its width in, a tenth more on
    // a screen with a cut-out on the left.
    void OnStarted() override;

    // Shows the active element in the panel away from the feature (the left one for a feature
    // on the right half), or puts both panels back at once.
    void ActiveOnAR(bool active, bool isRightPos);
    // Stops a running slide and puts both panels back.
    void HideElementInfo();
    bool IsActive() const { return isActive; }

private:
    platform::Sequence LeftSlide();
    platform::Sequence RightSlide();
};
