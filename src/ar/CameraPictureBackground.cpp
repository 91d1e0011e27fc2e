/*
 * Puts the camera's newest picture on a quad sized to fill the 3D view exactly. In each late frame
 * the picture size, screen size and camera field of view go into FitCameraPicture; its crop goes
 * to the material, and its field of view sets both the view and the quad's size. Crop and field of
 * view must come from the same fit, or objects placed by a pose would slide off the picture.
 */
#include "ar/CameraPictureBackground.h"

#include "platform/ar/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/math/MathUtil.h"
#include "platform/render/ScreenArea.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"

#include <algorithm>
#include <cmath>

CameraPictureFit FitCameraPicture(platform::Vec2 frameSize, platform::Vec2 screenSize,
                                  float cameraFieldOfView) {
    CameraPictureFit fit;
    fit.fieldOfView = cameraFieldOfView;
    // With an empty frame or screen the ratios below would divide by zero; the camera's own field
    // of view is returned with the default crop.
    if (frameSize.x <= 0.0f || frameSize.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return fit;
    }
    // Scaled to cover: the larger of the two ratios, the other side cut equally at both ends.
    const float scale = std::max(screenSize.x / frameSize.x, screenSize.y / frameSize.y);
    // A 1600 x 1200 frame on a 1600 x 900 screen has scale max(1, 0.75) = 1, so the full width and
    // 900 / 1200 = 0.75 of the height are shown, starting at 0.125.
    const float shownWidth = screenSize.x / (frameSize.x * scale);
    const float shownHeight = screenSize.y / (frameSize.y * scale);
    fit.shown = {0.5f * (1.0f - shownWidth), 0.5f * (1.0f - shownHeight), shownWidth, shownHeight};
    const float halfTangent = std::tan(0.5f * cameraFieldOfView * platform::kDegToRad);
    // Height on the picture goes with the tangent of the half angle, not with the angle: 60
    // degrees with 0.75 of the height shown gives about 46.8 degrees, not 45.
    fit.fieldOfView = 2.0f * std::atan(halfTangent * shownHeight) * platform::kRadToDeg;
    return fit;
}

void CameraPictureBackground::OnLateFrame() {
    platform::SceneCamera* camera = view.Get();
    platform::QuadRenderer* quad = picture.Get();
    if (camera == nullptr || quad == nullptr) {
        return;
    }
    const platform::Camera* source = platform::Services::TryGet<platform::Camera>();
    const std::shared_ptr<platform::Texture> frame =
        source != nullptr ? source->LatestFrame() : nullptr;
    const platform::Vec2 screen = platform::CurrentScreenSize();
    const float cameraFieldOfView =
        source != nullptr ? source->FieldOfView() : platform::defaultCameraFieldOfView;
    // Without a picture the view still takes the camera's sight, as if the picture were the
    // screen's shape.
    const platform::Vec2 frameSize =
        frame ? platform::Vec2{static_cast<float>(frame->width), static_cast<float>(frame->height)}
              : screen;
    const CameraPictureFit fit = FitCameraPicture(frameSize, screen, cameraFieldOfView);
    camera->fieldOfView = fit.fieldOfView;

    platform::Material& material = quad->OwnMaterial();
    material.renderQueue = platform::renderQueueBackground;
    // The pointers are compared, so the texture is set only when another frame object arrives or
    // the frame goes away.
    if (material.MainTexture() != frame) {
        material.SetMainTexture(frame);
    }
    material.SetMainTextureOffset({fit.shown.x, fit.shown.y});
    material.SetMainTextureScale({fit.shown.width, fit.shown.height});
    // White leaves the picture's colours unchanged; black stands in while there is no picture.
    material.color = frame ? platform::Color::White() : platform::Color::Black();

    // The view's height at that distance: 46.8 degrees at 50 units gives about 43.3, and a 1600 x
    // 900 screen then makes the quad about 77 wide.
    const float height =
        2.0f * pictureDistance * std::tan(0.5f * fit.fieldOfView * platform::kDegToRad);
    platform::SceneObject& object = quad->Object();
    object.SetLocalPosition({0.0f, 0.0f, pictureDistance});
    object.SetLocalRotation(platform::Quat::Identity());
    object.SetLocalScale({height * screen.x / screen.y, height, 1.0f});
}
