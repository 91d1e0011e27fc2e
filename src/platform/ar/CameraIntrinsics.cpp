/*
 * Computes pinhole focal lengths and centre from a picture's size and vertical field of view.
 */
#include "platform/ar/CameraIntrinsics.h"

#include <cmath>
#include <numbers>

namespace platform {

CameraIntrinsics IntrinsicsFor(int width, int height, float verticalFieldOfView) {
    float fov = verticalFieldOfView;
    // Negated so that NaN, which fails every comparison, also takes the default.
    if (!(fov > 1.0f && fov < 179.0f)) {
        fov = defaultCameraFieldOfView;
    }
    // Dividing by 360 halves the angle while converting to radians: height 480 at 60 degrees gives
    // 240 / tan(30°), about 415.7 pixels.
    const double focal = 0.5 * height / std::tan(fov * std::numbers::pi / 360.0);
    return {focal, focal, 0.5 * width, 0.5 * height};
}

} // namespace platform
