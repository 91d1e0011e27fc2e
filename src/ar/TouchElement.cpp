/*
 * Turns the start of a touch into the opening or closing of one feature at a time. HandleTap
 * records the padlock and its element, Open works out how far and how fast the element must rise,
 * Rise uses that up over the following frames, and RestartAll puts everything back. They share
 * distance, which is above zero while the element rises, and goalScale, whose X of -1 means that
 * no growth is to be undone.
 */
#include "ar/TouchElement.h"

#include "app/DataValuesBetweenScenes.h"
#include "ar/ARGifAnimation.h"
#include "ar/AnimationMarco.h"
#include "ar/ElementInfoAR.h"
#include "ar/ElementManagerAR.h"
#include "ar/ElementProperties.h"
#include "ar/PadlockAnimation.h"
#include "ar/TouchImageElement.h"
#include "ar/ViewRay.h"
#include "platform/core/Require.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiRect.h"
#include "viewer/TouchElementVibration.h"

namespace {

constexpr const char* padlockTag = "padlock";
// How much higher than the padlock's height above it the element rises.
constexpr float riseFactor = 1.6f;
// The Y scale of a grown element.
constexpr float grownDepth = 0.007f;
// What each opening adds to the frame's rectangle.
constexpr float frameGrowth = 10.0f;

ARGifAnimation* FirstChildGif(const platform::SceneObject& element) {
    return element.ChildCount() > 0 ? element.Child(0).FindComponent<ARGifAnimation>() : nullptr;
}

} // namespace

void TouchElement::OnFrame() {
    // Taps come first, so a feature opened in this frame also makes its first step of the rise in
    // it.
    HandleTap();
    if (distance > 0.0f) {
        Rise();
    }
    // The picture waits until the rise has used up distance; isAnimating then keeps Select(true)
    // from being repeated each frame.
    if (animatableElement && distance <= 0.0f && !isAnimating) {
        animatableElement->Select(true);
        isAnimating = true;
    }
}

void TouchElement::HandleTap() {
    const platform::Input* input = platform::Services::TryGet<platform::Input>();
    if (input == nullptr || input->TouchCount() == 0) {
        return;
    }
    const platform::Touch& touch = input->TouchAt(0);
    // Only the first finger's landing counts, so holding or dragging does not open and close a
    // feature repeatedly.
    if (touch.phase != platform::TouchPhase::Down || platform::PointerHitsUi(touch.position)) {
        return;
    }
    const std::optional<platform::RaycastHit> hit = HitThroughScreen(touch.position);
    if (!hit) {
        return;
    }
    ElementInfoAR& info = platform::Require(elementoInfo, *this, "elementoInfo");
    if (hit->tag == padlockTag && info.isInteractable) {
        // The previous feature must be closed before the references below are overwritten, because
        // RestartAll works on goPadlock and goElement.
        if (FeatureOpen() && goPadlock.Get() != hit->object) {
            RestartAll();
        }
        goPadlock = hit->object;
        padlockAnimation = hit->object->FindComponent<PadlockAnimation>();
        platform::SceneObject* holder = hit->object->Parent();
        // The element is found by position: it must be the second child of the object that holds
        // the padlock.
        goElement = holder != nullptr && holder->ChildCount() > 1 ? &holder->Child(1) : nullptr;
        platform::SceneObject& element = platform::Require(
            goElement.Get(), "the element object (child 1) of the padlock's holder");
        if (!element.ActiveFlag()) {
            element.SetActive(true);
        }
        if (padlockAnimation && padlockAnimation->IsLocked()) {
            Open();
        } else {
            RestartAll();
        }
        return;
    }
    const auto& active = DataValuesBetweenScenes::instance().activeElement;
    // A touch on the lifted picture of a feature explored by dragging starts the drag, so it must
    // not close the feature.
    const bool onDragPicture = hit->tag == dragPictureTag && active &&
                               active->elementType.idElementType == dragExploredElementType;
    if (info.isActive && FeatureOpen() && !onDragPicture) {
        RestartAll();
    }
}

void TouchElement::Open() {
    platform::SceneObject& element = *goElement;
    platform::SceneObject& padlock = *goPadlock;
    platform::Require(padlockAnimation, *this, "padlockAnimation").SwitchLocked(false);
    elementProperties = element.FindComponent<ElementProperties>();
    if (platform::SceneObject* frame = element.FindChild("MarcoGif")) {
        platform::UiRect& rect = platform::EnsureUiRect(*frame);
        rect.SetSizeAlong(0, rect.Width() + frameGrowth);
        rect.SetSizeAlong(1, rect.Height() + frameGrowth);
        animationMarco = frame->FindComponent<AnimationMarco>();
        if (animationMarco) {
            animationMarco->DoAnimation();
        }
    }
    DataValuesBetweenScenes& shared = DataValuesBetweenScenes::instance();
    if (shared.activeBill) {
        // Cleared before the search, so an identifier with no match in the bill leaves no active
        // element rather than the previous one.
        shared.activeElement = nullptr;
        for (const auto& candidate : shared.activeBill->elements) {
            if (candidate && elementProperties &&
                candidate->idElement == elementProperties->idElement) {
                shared.activeElement = candidate;
                break;
            }
        }
    }
    if (platform::SceneObject* holder = padlock.Parent()) {
        if (auto* hint = holder->FindComponent<ElementManagerAR>()) {
            hint->StartArrowAnimation();
        }
    }
    elementoInfo->ActiveOnAR(true, elementProperties ? elementProperties->isRightPosition : true);

    currentPosY = element.LocalPosition().y;
    // With the element at -0.15 and the padlock at 0.725 the gap is 0.875, so the element rises
    // 1.4, to about 1.25, at 1.4 per second. A padlock level with the element or below it gives no
    // rise, and then no growth either, since Rise does both.
    distance = (padlock.LocalPosition().y - currentPosY) * riseFactor;
    stepDistance = distance / animationSeconds;
    posElement = element.LocalPosition();
    posPadlock = padlock.LocalPosition();
    if (element.ChildCount() > 0) {
        animatableElement = FirstChildGif(element);
        if (animatableElement) {
            // Cleared only when there is a picture to play, which lets OnFrame start it after the
            // rise.
            isAnimating = false;
            animatableElement->ResetGifInitialization();
        }
    }
}

void TouchElement::Rise() {
    platform::SceneObject* element = goElement.Get();
    if (element == nullptr) {
        // The element is gone, so the rise is ended and OnFrame stops calling this.
        distance = 0.0f;
        return;
    }
    const float step = platform::FrameTime() * stepDistance;
    // The last step is not cut to what remains, so distance can end slightly below zero and the
    // element up to one step higher than planned.
    distance -= step;
    currentPosY += step;
    element->SetLocalPosition({posElement.x, currentPosY, posElement.z});
    if (!elementProperties || !elementProperties->needScale) {
        return;
    }
    const platform::Vec3 s = element->LocalScale();
    const float frameTime = platform::FrameTime();
    // The first frame of growth records the goal from the scale the element has now. An X scale of
    // 0.1 with a factor of 3 gives a goal of 0.3 and a step of 0.2 per second, so a frame of 0.02
    // seconds adds 0.004. Later frames must not record it again, or the goal would grow with the
    // element.
    if (goalScale.x == -1.0f) {
        const float f = elementProperties->scaleFactor;
        goalScale = {s.x * f, grownDepth, s.z * f};
        stepScale = (goalScale - s) / animationSeconds;
        element->SetLocalScale(s + stepScale * frameTime);
    } else if (s.x < goalScale.x) {
        element->SetLocalScale(s + stepScale * frameTime);
    } else {
        element->SetLocalScale(goalScale);
    }
    goalScale.y = grownDepth;
}

void TouchElement::RestartAll() {
    ElementInfoAR& info = platform::Require(elementoInfo, *this, "elementoInfo");
    // While the panel takes no interaction nothing is closed, so callers cannot count on the
    // feature being closed afterwards.
    if (!info.isInteractable) {
        return;
    }
    platform::SceneObject& element = platform::Require(goElement, *this, "goElement");
    if (element.ActiveFlag()) {
        element.SetActive(false);
    }
    currentPosY = 0.0f;
    posElement.y = closedElementY;
    // Only Y is a fixed value; X and Z are those Open recorded.
    element.SetLocalPosition(posElement);
    posPadlock.y = restingPadlockY;
    platform::Require(goPadlock, *this, "goPadlock").SetLocalPosition(posPadlock);
    // Ends a rise still under way, which would otherwise go on moving the closed element.
    distance = 0.0f;
    if (padlockAnimation) {
        padlockAnimation->SwitchLocked(true);
    }
    info.ActiveOnAR(false, false);
    // The goal, not the current scale, is divided by the factor, so X and Z come back right even
    // when the growth was cut short: 0.3 / 3 gives 0.1. Resetting the mark keeps a second closing
    // from dividing again; that can happen because goPadlock and goElement stay set and
    // FeatureOpen() remains true.
    if (goalScale.x != -1.0f) {
        const auto* properties = element.FindComponent<ElementProperties>();
        const float f = properties != nullptr ? properties->scaleFactor : 1.0f;
        element.SetLocalScale(goalScale / f);
        goalScale = {-1.0f, -1.0f, -1.0f};
    }
    if (element.ChildCount() > 0) {
        animatableElement = FirstChildGif(element);
        if (animatableElement) {
            animatableElement->Select(false);
        }
    }
}

void TouchElement::Stop() {
    if (FeatureOpen()) {
        RestartAll();
    }
}

bool TouchElement::IsElementPanelActive() const {
    // Asks the panel itself, since FeatureOpen() stays true after a feature has been closed.
    const ElementInfoAR* info = elementoInfo.Get();
    return info != nullptr && info->IsActive();
}
