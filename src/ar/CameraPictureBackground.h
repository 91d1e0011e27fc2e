// The camera's latest picture behind the AR screen's 3D world: it fills the screen, cropped to
// fill and never stretched, and the 3D view's field of view is matched to the part of the
// picture shown, so that a target object placed by a tracker pose lies over the note the camera
// saw. The picture's quad carries a collider, so a tap anywhere in the view meets something.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/render/Renderer.h"

namespace platform {
class QuadRenderer;
class SceneCamera;
} // namespace platform

// The part of a camera picture of `frameSize` a screen of `screenSize` shows when the picture
// is scaled to cover the screen and centred, and the vertical field of view of that part for a
// camera whose whole picture spans `cameraFieldOfView` (degrees).
struct CameraPictureFit {
    platform::UvRect shown;
    float fieldOfView = 60.0f;
};
CameraPictureFit FitCameraPicture(platform::Vec2 frameSize, platform::Vec2 screenSize,
                                  float cameraFieldOfView);

class CameraPictureBackground : public platform::Component {
public:
    // Editor-set: the 3D view drawn over the picture, and the quad that shows the picture (a
    // child of the view's object, facing it).
    platform::Ref<platform::SceneCamera> view;
    platform::Ref<platform::QuadRenderer> picture;
    // How far in front of the view the picture stands, behind everything placed on notes.
    float pictureDistance = 50.0f;

    // After the frame's tracking: the newest picture, its crop, the view's field of view and the
    // quad's size.
    void OnLateFrame() override;
};
