// The pinhole model of a camera picture: focal lengths and principal point in pixels, made from
// the camera's vertical field of view (Camera::FieldOfView).
#pragma once

#include "platform/ar/Camera.h"

namespace platform {

struct CameraIntrinsics {
    double fx = 1.0;
    double fy = 1.0;
    double cx = 0.0;
    double cy = 0.0;
};

// Square pixels, principal point at the picture's centre. `verticalFieldOfView` in degrees; a
// value outside (1, 179) gives defaultCameraFieldOfView.
CameraIntrinsics IntrinsicsFor(int width, int height,
                               float verticalFieldOfView = defaultCameraFieldOfView);

} // namespace platform
