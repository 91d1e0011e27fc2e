/*
 * Performs the flip in two parts: CanRotate prepares the sides and buttons and fixes the target
 * rotation, then Turn moves there over several frames and leaves one side active. The buttons stay
 * locked in between because a target taken from a half-turned note would leave it askew.
 */
#include "viewer/RotateObject.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiGroup.h"
#include "viewer/BilleteInfo.h"
#include "viewer/BilleteManager.h"

#include <stdexcept>

void RotateObject::CanRotate() {
    if (infoPanel && infoPanel->Object().IsActiveInTree()) {
        return;
    }
    billeteManager = Object().FindComponent<BilleteManager>();
    if (!billeteManager) {
        throw std::runtime_error("the note object has no BilleteManager");
    }
    if (flipButton) {
        flipButton->interactable = false;
    }
    Object().Child(0).SetActive(true);
    Object().Child(1).SetActive(true);
    // showingFront still holds the side being left, so the UV button appears when the back is
    // about to show.
    if (billeteManager->UV) {
        billeteManager->UV->SetActive(showingFront);
    }
    if (billeteManager->GetShowingUV()) {
        billeteManager->FlipTextureUV();
    }
    showingFront = !showingFront;
    if (showUVButton) {
        showUVButton->interactable = false;
    }
    const platform::Quat target =
        Object().WorldRotation() * platform::Quat::AngleAxis(-180.0f, platform::Vec3::Up());
    StartSequence(Turn(target));
}

platform::Sequence RotateObject::Turn(platform::Quat target) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Each step starts from the current rotation, not the first one: at a fraction of 0.5 it
        // covers half of the angle still left, which gives the slowing.
        Object().SetWorldRotation(
            platform::Slerp(Object().WorldRotation(), target, elapsed / duration));
        ShowFacingSides(true);
        elapsed += platform::FrameTime();
        co_await platform::next_frame();
    }
    // The loop may stop short of the target, and the exact value matters because IsBillObverse
    // below allows a tolerance of just 1e-6.
    Object().SetWorldRotation(target);
    ShowFacingSides(false);
    if (flipButton) {
        flipButton->interactable = true;
    }
    if (showUVButton) {
        showUVButton->interactable = true;
    }
    const bool obverse = billeteManager ? billeteManager->IsBillObverse() : true;
    Object().Child(0).SetActive(obverse);
    Object().Child(1).SetActive(!obverse);
}

void RotateObject::ShowFacingSides(bool turning) {
    for (std::size_t i = 0; i < Object().ChildCount() && i < 2; ++i) {
        platform::SceneObject& side = Object().Child(i);
        if (auto* group = side.FindComponent<platform::UiGroup>()) {
            // A side faces the viewer when its front (-Z) points at the screen.
            group->alpha = !turning || side.Forward().z > 0.0f ? 1.0f : 0.0f;
        }
    }
}
