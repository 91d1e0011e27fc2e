/*
 * Keeps two information panels and slides one of them towards the middle of the screen. OnStarted
 * stores the resting positions and stopping points that the other methods measure against, so it
 * has to run first. ActiveOnAR either fills the panels and starts one slide, or puts both back in
 * a single step. A slide moves its panel once per frame and sets isInteractable again when it
 * ends.
 */
#include "ar/ElementInfoAR.h"

#include "app/DataValuesBetweenScenes.h"
#include "platform/core/Require.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// A tenth of a panel's width further in when the screen has a cut-out on its left.
constexpr float cutOutShift = 0.1f;

platform::Vec3 LocalPositionOf(const platform::UiRect& rect) {
    rect.Sync();
    return rect.Object().LocalPosition();
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* target = text.Get()) {
        target->text = value;
    }
}

} // namespace

void ElementInfoAR::OnStarted() {
    platform::UiRect& right = platform::Require(rectR, *this, "rectR");
    platform::UiRect& left = platform::Require(rectL, *this, "rectL");
    isInteractable = true;
    rightInitPos = rightPos = LocalPositionOf(right);
    leftInitPos = lefttPos = LocalPositionOf(left);
    // With a panel 400 wide resting at x 600, the goal is 600 - 200 = 400; the cut-out shift of 40
    // below makes it 360. The left panel mirrors this, from -600 to -400 or -360.
    rightGoalPosX = rightInitPos.x - 0.5f * right.Width();
    leftGoalPosX = leftInitPos.x + 0.5f * left.Width();
    const platform::Device* device = platform::Services::TryGet<platform::Device>();
    if (device != nullptr && device->SafeArea().x > 0) {
        leftGoalPosX += cutOutShift * left.Width();
        rightGoalPosX -= cutOutShift * right.Width();
    }
}

void ElementInfoAR::ActiveOnAR(bool active, bool isRightPos) {
    cLeft = {};
    cRight = {};
    isInteractable = false;
    isActive = active;
    if (active) {
        // With no active element the texts stay as they were, and the slide still starts.
        if (const auto& element = DataValuesBetweenScenes::instance().activeElement) {
            SetText(elementTitleR, element->elementType.nameElementType);
            SetText(elementTitleL, element->elementType.nameElementType);
            SetText(elementDescriptionR, element->descriptionElement);
            SetText(elementDescriptionL, element->descriptionElement);
        }
        if (isRightPos) {
            cLeft = StartSequence(LeftSlide());
        } else {
            cRight = StartSequence(RightSlide());
        }
        return;
    }
    // The working positions are reset together with the panels, because the next slide counts on
    // from them and not from where the objects stand.
    rightPos = rightInitPos;
    lefttPos = leftInitPos;
    platform::Require(rectR, *this, "rectR").Object().SetLocalPosition(rightPos);
    platform::Require(rectL, *this, "rectL").Object().SetLocalPosition(lefttPos);
    isInteractable = true;
}

void ElementInfoAR::HideElementInfo() {
    if (!isInteractable) {
        // The stops come before ActiveOnAR, which clears both handles: after that a running slide
        // could no longer be stopped and would move its panel again after the reset.
        StopSequence(cRight);
        StopSequence(cLeft);
    }
    ActiveOnAR(false, false);
}

platform::Sequence ElementInfoAR::LeftSlide() {
    while (lefttPos.x < leftGoalPosX) {
        lefttPos.x += platform::FrameTime() * speed;
        platform::Require(rectL, *this, "rectL").Object().SetLocalPosition(lefttPos);
        co_await platform::next_frame();
    }
    // The last step can pass the goal. With a frame of 0.02 seconds a step is 10 units, so a panel
    // at -405 with its goal at -400 lands on -395 and is put back on -400.
    if (lefttPos.x > leftGoalPosX) {
        platform::Require(rectL, *this, "rectL")
            .Object()
            .SetLocalPosition({leftGoalPosX, leftInitPos.y, leftInitPos.z});
    }
    isInteractable = true;
}

platform::Sequence ElementInfoAR::RightSlide() {
    while (rightPos.x > rightGoalPosX) {
        rightPos.x -= platform::FrameTime() * speed;
        platform::Require(rectR, *this, "rectR").Object().SetLocalPosition(rightPos);
        co_await platform::next_frame();
    }
    if (rightPos.x < rightGoalPosX) {
        platform::Require(rectR, *this, "rectR")
            .Object()
            .SetLocalPosition({rightGoalPosX, rightInitPos.y, rightInitPos.z});
    }
    isInteractable = true;
}
