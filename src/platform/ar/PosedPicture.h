// What a camera sees of a flat picture lying at a pose (the convention of TrackedPose.h): the
// picture drawn with a pinhole camera's perspective into a frame of its own, over a plain
// background. It gives the fake camera of tests and scripts a known view of a target, so that
// what is placed by the matching pose can be checked against the picture.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/media/Texture.h"

#include <optional>

namespace platform {

struct CameraView {
    int width = 960;
    int height = 1280;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
};

struct PicturePose {
    // Of the printed picture, in scene units.
    float physicalWidth = 1.0f;
    Vec3 position;
    Quat rotation;
};

// A picture point (pixels from the picture's top-left corner, `pictureSize` its size) in the
// frame, in pixels from the frame's top-left corner; none when it lies behind the camera.
std::optional<Vec2> ProjectPicturePoint(Vec2 picturePoint, Vec2 pictureSize,
                                        const PicturePose& pose, const CameraView& view);

// The frame: each pixel shows the picture where its ray meets the picture's plane (sampled
// bilinearly), or `background`. Throws std::invalid_argument for an empty view or picture.
Texture RenderPosedPicture(const Texture& picture, const PicturePose& pose, const CameraView& view,
                           Color background);

} // namespace platform
