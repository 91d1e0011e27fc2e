/*
 * Turns the tracker's reports into the visible state of one side of a banknote. OnStarted leaves
 * everything hidden and registers the picture; from then on OnFound, OnTracking and OnLost do the
 * work. OnFound wakes the object, leaves the children owned by the mode and lamp handlers to them,
 * and passes the note and its spoken text on. OnLost hides it all again, so that the next find
 * starts from the same state. Both need the screen controller, whose table must hold TargetName by
 * the first find.
 */
#include "ar/ImageTargetController.h"

#include "app/DataValuesBetweenScenes.h"
#include "ar/ElementInfoAR.h"
#include "ar/Manager_AR.h"
#include "ar/SwitchARMode.h"
#include "ar/SwitchARModeHandler.h"
#include "ar/TouchElement.h"
#include "ar/UVLightBehaviourHandler.h"
#include "catalogue/DataManager.h"
#include "platform/ar/ImageTracker.h"
#include "platform/ar/TrackedPose.h"
#include "platform/core/Log.h"
#include "platform/core/Require.h"
#include "platform/core/Services.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/scene3d/SceneCamera.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> pictureExtensions{".jpg", ".jpeg", ".png"};

// An unset reference matches no child, so a handler with an empty slot claims nothing through it.
bool Is(const platform::SceneObject* object, const platform::Ref<platform::SceneObject>& ref) {
    return ref && ref.Get() == object;
}

} // namespace

std::string ImageTargetController::TargetPicturePath() const {
    if (pictureBase == TargetPictureBase::BuiltInResources) {
        const auto found = platform::FindResource(TargetPath, pictureExtensions);
        return found ? found->string() : std::string();
    }
    // The name is checked before any path is built. A refused name and a missing file both give an
    // empty string, which Register reports as one and the same error.
    if (TargetPath.empty() || !platform::IsSafeResourceName(TargetPath)) {
        return {};
    }
    const auto path = platform::ContentDirectory() / TargetPath;
    return platform::FileExists(path) ? path.string() : std::string();
}

void ImageTargetController::OnStarted() {
    for (platform::SceneObject* child : Object().Children()) {
        child->SetActive(false);
    }
    switchARModeHandler = Object().FindComponent<SwitchARModeHandler>();
    uvLightBehaviourHandler = Object().FindComponent<UVLightBehaviourHandler>();
    isActive = false;
    Register();
    // Untracked, the target is as after a loss: its object inactive too, so that nothing of a
    // side never seen (its features in security mode, say) shows or takes taps at the scene's
    // origin. The components beside this one have started by now (it comes last on the object).
    Object().SetActive(false);
}

void ImageTargetController::Register() const {
    platform::ImageTracker* tracker = platform::Services::TryGet<platform::ImageTracker>();
    if (tracker == nullptr) {
        platform::LogError("AR target " + TargetName + ": this run has no image tracker");
        return;
    }
    const std::string picture = TargetPicturePath();
    if (picture.empty()) {
        platform::LogError("AR target " + TargetName + ": no picture " + TargetPath);
        return;
    }
    tracker->AddTarget({TargetName, picture, TargetSize});
}

void ImageTargetController::OnDestroyed() {
    if (platform::ImageTracker* tracker = platform::Services::TryGet<platform::ImageTracker>()) {
        tracker->RemoveTarget(TargetName);
    }
}

void ImageTargetController::OnFound() {
    // The object goes active first, since its children cannot show while it is inactive, as
    // OnStarted and OnLost leave it.
    Object().SetActive(true);
    SwitchARModeHandler& mode =
        platform::Require(switchARModeHandler, *this, "switchARModeHandler");
    const UVLightBehaviourHandler* light = uvLightBehaviourHandler.Get();
    // The art scene and the features are the mode's to show, the ultraviolet layer the lamp's:
    // showing them here too would put both modes on the note at once.
    for (platform::SceneObject* child : Object().Children()) {
        const bool modeOwned = Is(child, mode.art) || Is(child, mode.element);
        const bool lampOwned =
            light != nullptr &&
            (Is(child, light->planeUV) || Is(child, light->objectUV) || Is(child, light->m_light));
        if (!modeOwned && !lampOwned) {
            child->SetActive(true);
        }
    }
    // After a loss the handler is disabled, so a new find takes the second branch and enables it.
    // One that is still enabled is told its current mode again instead.
    if (mode.Enabled()) {
        mode.HasSwitchedMode(platform::Require(mode.switchARMode, mode, "switchARMode").IsArt());
    } else {
        mode.SetEnabled(true);
    }

    Manager_AR& manager = platform::Require(managerAR, *this, "managerAR");
    const ARTargetBill& row = manager.GetTargetBill(TargetName);
    // Without a loaded catalogue isActive stays false and the ultraviolet handler is left alone,
    // though the warning and the speech below still follow. With one, a back has its ultraviolet
    // handler off in art mode and on otherwise; a front does not touch it here.
    if (DataManager::instance().Data) {
        isActive = true;
        isObverse = row.isFront;
        if (!row.isFront) {
            UVLightBehaviourHandler& uv =
                platform::Require(uvLightBehaviourHandler, *this, "uvLightBehaviourHandler");
            if (platform::Require(mode.switchARMode, mode, "switchARMode").IsArt()) {
                uv.Disable();
            } else {
                uv.Enable();
            }
        }
    }
    // The record is null when the catalogue lacks the note, so the note found before does not stay
    // active.
    DataValuesBetweenScenes::instance().activeBill = row.bill;
    manager.ARTargetFound(row.text);
}

void ImageTargetController::OnLost() {
    Object().SetActive(false);
    // The children are hidden one by one as well, because OnFound shows just those that no handler
    // owns; one left active would reappear as soon as the object wakes.
    for (platform::SceneObject* child : Object().Children()) {
        child->SetActive(false);
    }
    if (SwitchARModeHandler* mode = switchARModeHandler.Get()) {
        mode->SetEnabled(false);
    }
    isActive = false;
    platform::Require(uvLightBehaviourHandler, *this, "uvLightBehaviourHandler").Disable();
    if (TouchElement* touches = touchElement.Get()) {
        touches->Stop();
    }
    // Panels at rest are left alone; one that is open or still sliding in is put back at once.
    if (ElementInfoAR* info = elementInfoAR.Get(); info != nullptr && info->IsActive()) {
        info->HideElementInfo();
    }
    platform::Require(managerAR, *this, "managerAR").ARTargetLost(TargetName);
}

void ImageTargetController::OnTracking(const platform::Mat4& pose) {
    const platform::SceneCamera* camera = platform::SceneCamera::Main();
    platform::WritePose(Object(), pose, camera != nullptr ? &camera->Object() : nullptr);
    // The size is multiplied in at each report, so this relies on WritePose having set the scale
    // afresh; otherwise the target would grow or shrink from report to report. A scale of (1, 1,
    // 1) with TargetSize 2 and xFlip set becomes (-2, 2, 2), a mirror image along X.
    platform::Vec3 scale = Object().LocalScale();
    if (xFlip) {
        scale.x = -scale.x;
    }
    Object().SetLocalScale(scale * TargetSize);
}
