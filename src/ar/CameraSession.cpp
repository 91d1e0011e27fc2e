/*
 * Links the camera and tracker services to the image targets of the scene. The camera runs from
 * this component's creation to its destruction, and in between each frame's reports are matched to
 * target controllers by name. No service pointer is kept: each method asks for the service again
 * and copes with getting none.
 */
#include "ar/CameraSession.h"

#include "ar/ImageTargetController.h"
#include "platform/ar/Camera.h"
#include "platform/ar/ImageTracker.h"
#include "platform/ar/TrackedPose.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

void CameraSession::OnCreated() {
    platform::Camera* camera = platform::Services::TryGet<platform::Camera>();
    if (camera == nullptr) {
        platform::LogError("AR: this run has no camera");
        return;
    }
    // A camera already running is not started again. A failed start is only logged, and the
    // component carries on.
    if (!camera->IsRunning() && !camera->Start()) {
        platform::LogError("AR: the camera could not be started");
    }
}

void CameraSession::OnFrame() {
    platform::ImageTracker* tracker = platform::Services::TryGet<platform::ImageTracker>();
    if (tracker == nullptr) {
        return;
    }
    for (const platform::TrackerReport& report : tracker->Poll()) {
        // One report's failure (a target's handling) leaves the others to be handed on.
        platform::RunGuarded("tracker report", [&] { Deliver(report); });
    }
}

void CameraSession::Deliver(const platform::TrackerReport& report) {
    // The targets are looked up anew for each report, so handling one report may add or remove
    // targets before the next is delivered.
    for (ImageTargetController* target :
         platform::Engine::Current().FindComponentsInScene<ImageTargetController>(true)) {
        // The loop goes on after a match: controllers sharing a name all get the report, and a
        // report whose name no controller has is dropped without a message.
        if (target->TargetName != report.target) {
            continue;
        }
        switch (report.kind) {
        case platform::TrackerReport::Kind::Found:
            target->OnFound();
            break;
        case platform::TrackerReport::Kind::Lost:
            target->OnLost();
            break;
        // Only this kind passes a matrix on; OnFound and OnLost are told of the change without a
        // pose.
        case platform::TrackerReport::Kind::Pose:
            target->OnTracking(platform::PoseMatrix(report));
            break;
        }
    }
}

// Stops the camera whoever started it, so one that was already running at creation is stopped too.
void CameraSession::OnDestroyed() {
    if (platform::Camera* camera = platform::Services::TryGet<platform::Camera>()) {
        camera->Stop();
    }
}

void CameraSession::SetTorch(bool on) {
    if (platform::Camera* camera = platform::Services::TryGet<platform::Camera>()) {
        camera->SetTorch(on);
    }
}

bool CameraSession::TorchOn() const {
    const platform::Camera* camera = platform::Services::TryGet<platform::Camera>();
    // Without a camera the torch counts as off.
    return camera != nullptr && camera->TorchOn();
}
