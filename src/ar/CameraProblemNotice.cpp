/*
 * Compares the notice's own active flag with the camera's state each frame, so a camera that
 * starts late clears the notice.
 */
#include "ar/CameraProblemNotice.h"

#include "platform/ar/Camera.h"
#include "platform/core/Services.h"

void CameraProblemNotice::OnFrame() {
    platform::SceneObject* shown = notice.Get();
    if (shown == nullptr) {
        return;
    }
    const platform::Camera* camera = platform::Services::TryGet<platform::Camera>();
    const bool problem = camera == nullptr || !camera->IsRunning();
    // SetActive is called only on a change, not every frame.
    if (shown->ActiveFlag() != problem) {
        shown->SetActive(problem);
    }
}
