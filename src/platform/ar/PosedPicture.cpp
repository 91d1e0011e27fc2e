/*
 * Draws by going backwards: each frame pixel sends a ray from the camera to the picture's plane,
 * the hit is taken into target space and then to picture pixels, and the sample found there is
 * blended over the background. ProjectPicturePoint goes the other way, from a picture point to the
 * frame, with the same focal length and axes, so the two must be changed together for points and
 * drawn pixels to agree.
 */
#include "platform/ar/PosedPicture.h"

#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace platform {

namespace {

// Pixels per unit of view-space x / z (and y) at depth 1.
float FocalLength(const CameraView& view) {
    // The field of view is vertical, so only the height counts: 1280 rows at 60 degrees give 640 /
    // tan 30, about 1108 pixels.
    return 0.5f * static_cast<float>(view.height) / std::tan(0.5f * view.fieldOfView * kDegToRad);
}

// The picture point in target space (x right, z up, 1 across) times the physical width.
Vec3 TargetPoint(Vec2 picturePoint, Vec2 pictureSize, float physicalWidth) {
    // Both axes are divided by the width, which keeps the picture's proportions. In a 200 x 100
    // picture the top-left corner becomes x = -0.5, z = 0.25 before scaling.
    const float x = picturePoint.x / pictureSize.x - 0.5f;
    const float z = 0.5f * pictureSize.y / pictureSize.x - picturePoint.y / pictureSize.x;
    return Vec3{x, 0.0f, z} * physicalWidth;
}

std::uint8_t ToByte(float value) {
    // Rounds to the nearest step and clamps, so 0.5 becomes 128 and values outside 0 to 1 cannot
    // wrap around.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value * 255.0f), 0L, 255L));
}

// Bilinear sample at picture pixel coordinates (pixel centres at +0.5); false outside.
bool Sample(const Texture& picture, float px, float py, float rgba[4]) {
    if (px < 0.0f || py < 0.0f || px >= static_cast<float>(picture.width) ||
        py >= static_cast<float>(picture.height)) {
        return false;
    }
    // Moves from centres at +0.5 to whole indices: px = 0.5 is exactly column 0. The clamp makes
    // the outer half pixel repeat the edge colour instead of reading outside the picture.
    const float fx = std::clamp(px - 0.5f, 0.0f, static_cast<float>(picture.width - 1));
    const float fy = std::clamp(py - 0.5f, 0.0f, static_cast<float>(picture.height - 1));
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, picture.width - 1);
    const int y1 = std::min(y0 + 1, picture.height - 1);
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const auto at = [&](int x, int y, int c) {
        // Expects four bytes per pixel and rows without padding.
        return static_cast<float>(
            picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4 + c]);
    };
    for (int c = 0; c < 4; ++c) {
        const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
        const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
        rgba[c] = (top + (bottom - top) * ty) / 255.0f;
    }
    return true;
}

} // namespace

std::optional<Vec2> ProjectPicturePoint(Vec2 picturePoint, Vec2 pictureSize,
                                        const PicturePose& pose, const CameraView& view) {
    const Vec3 local = TargetPoint(picturePoint, pictureSize, pose.physicalWidth);
    // Rotation comes before translation, because the rotation is about the target's own origin.
    const Vec3 seen = pose.position + pose.rotation.Rotate(local);
    // At or behind the camera's plane the division by depth would fail or mirror the point.
    if (seen.z <= 0.0f) {
        return std::nullopt;
    }
    const float f = FocalLength(view);
    // The y term is subtracted because camera y goes up while frame rows go down.
    return Vec2{0.5f * static_cast<float>(view.width) + f * seen.x / seen.z,
                0.5f * static_cast<float>(view.height) - f * seen.y / seen.z};
}

Texture RenderPosedPicture(const Texture& picture, const PicturePose& pose, const CameraView& view,
                           Color background) {
    // Sample indexes the pixels without checking their count, so a buffer that is too short has to
    // be refused here.
    if (view.width <= 0 || view.height <= 0 || picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<std::size_t>(picture.width) * picture.height * 4) {
        throw std::invalid_argument("a posed picture needs a picture and a frame size");
    }
    Texture frame;
    frame.width = view.width;
    frame.height = view.height;
    frame.name = picture.name + "@pose";
    frame.pixels.resize(static_cast<std::size_t>(view.width) * view.height * 4);

    const float f = FocalLength(view);
    const Vec3 normal = pose.rotation.Rotate(Vec3::Up());
    const Quat toTarget = pose.rotation.Inverse();
    const float pictureWidth = static_cast<float>(picture.width);
    const float halfHeight = 0.5f * static_cast<float>(picture.height) / pictureWidth;
    // A width that is not positive is drawn as 1, which keeps the division below valid.
    const float scale = pose.physicalWidth > 0.0f ? pose.physicalWidth : 1.0f;
    for (int v = 0; v < view.height; ++v) {
        for (int u = 0; u < view.width; ++u) {
            // The ray passes through the pixel's centre and has z = 1, so t below is the depth of
            // the hit.
            const Vec3 ray{(static_cast<float>(u) + 0.5f - 0.5f * view.width) / f,
                           (0.5f * view.height - static_cast<float>(v) - 0.5f) / f, 1.0f};
            float rgba[4] = {background.r, background.g, background.b, background.a};
            const float facing = Dot(normal, ray);
            if (std::fabs(facing) > 1e-9f) {
                // Solves normal . (ray * t - position) = 0. With the picture 5 ahead and facing
                // the camera, the normal is (0, 0, -1) and the middle ray gives -5 / -1 = 5. A ray
                // almost parallel to the plane was left out above, and a negative t is a hit
                // behind the camera.
                const float t = Dot(normal, pose.position) / facing;
                if (t > 0.0f) {
                    // Undoes the pose in reverse order, translation first, then rotation and size;
                    // the next two lines invert TargetPoint's offsets to reach picture pixels.
                    const Vec3 local = toTarget.Rotate(ray * t - pose.position) / scale;
                    const float px = (local.x + 0.5f) * pictureWidth;
                    const float py = (halfHeight - local.z) * pictureWidth;
                    float sampled[4];
                    if (Sample(picture, px, py, sampled)) {
                        // Over the background by the picture's own alpha.
                        for (int c = 0; c < 3; ++c) {
                            rgba[c] = sampled[c] * sampled[3] + rgba[c] * (1.0f - sampled[3]);
                        }
                        rgba[3] = sampled[3] + rgba[3] * (1.0f - sampled[3]);
                    }
                }
            }
            std::uint8_t* out = &frame.pixels[(static_cast<std::size_t>(v) * view.width + u) * 4];
            for (int c = 0; c < 4; ++c) {
                out[c] = ToByte(rgba[c]);
            }
        }
    }
    frame.MarkChanged();
    return frame;
}

} // namespace platform
