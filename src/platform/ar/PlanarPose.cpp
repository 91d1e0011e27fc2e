/*
 * Turns four corners into a pose in steps: a homography from the picture to the frame, a grid of
 * matching points made with it, a planar solve, a refinement, and a change of axes from OpenCV's
 * to the engine's. A failure on the way gives no pose rather than a doubtful one. QuatFromMatrix
 * does the last conversion and expects a proper rotation.
 */
#include "platform/ar/PlanarPose.h"

#include <cmath>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace platform {

Quat QuatFromMatrix(const cv::Matx33d& r) {
    // Each branch takes the square root for a component that is well away from zero and divides by
    // it to get the others. The identity has trace 3, so s = 4 and w = 1; a half turn about x has
    // trace -1, takes the second branch and gives x = 1, w = 0.
    const double trace = r(0, 0) + r(1, 1) + r(2, 2);
    double x, y, z, w;
    if (trace > 0) {
        const double s = 2.0 * std::sqrt(trace + 1.0);
        w = 0.25 * s;
        x = (r(2, 1) - r(1, 2)) / s;
        y = (r(0, 2) - r(2, 0)) / s;
        z = (r(1, 0) - r(0, 1)) / s;
    } else if (r(0, 0) > r(1, 1) && r(0, 0) > r(2, 2)) {
        const double s = 2.0 * std::sqrt(1.0 + r(0, 0) - r(1, 1) - r(2, 2));
        w = (r(2, 1) - r(1, 2)) / s;
        x = 0.25 * s;
        y = (r(0, 1) + r(1, 0)) / s;
        z = (r(0, 2) + r(2, 0)) / s;
    } else if (r(1, 1) > r(2, 2)) {
        const double s = 2.0 * std::sqrt(1.0 + r(1, 1) - r(0, 0) - r(2, 2));
        w = (r(0, 2) - r(2, 0)) / s;
        x = (r(0, 1) + r(1, 0)) / s;
        y = 0.25 * s;
        z = (r(1, 2) + r(2, 1)) / s;
    } else {
        const double s = 2.0 * std::sqrt(1.0 + r(2, 2) - r(0, 0) - r(1, 1));
        w = (r(1, 0) - r(0, 1)) / s;
        x = (r(0, 2) + r(2, 0)) / s;
        y = (r(1, 2) + r(2, 1)) / s;
        z = 0.25 * s;
    }
    return Quat(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                static_cast<float>(w))
        .Normalized();
}

std::optional<TargetPose> PoseFromCorners(const Quad& corners, cv::Size picture,
                                          float physicalWidth, const CameraIntrinsics& intrinsics) {
    // Written as a negated comparison so that a NaN width is refused too.
    if (picture.width <= 0 || picture.height <= 0 || !(physicalWidth > 0.0f)) {
        return std::nullopt;
    }
    const auto w = static_cast<float>(picture.width);
    const auto h = static_cast<float>(picture.height);
    const std::vector<cv::Point2f> pictureCorners = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const cv::Matx33d homography(cv::getPerspectiveTransform(
        pictureCorners, std::vector<cv::Point2f>(corners.begin(), corners.end())));

    // OpenCV's frames: camera x right, y down, z forward; target x right, y down the picture,
    // z into it. A 3 x 3 grid of points keeps the solver away from the corners alone.
    const double unit = physicalWidth / w;
    std::vector<cv::Point3d> onTarget;
    std::vector<cv::Point2d> inFrame;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const cv::Point2f p(w * j / 2.0f, h * i / 2.0f);
            // The origin moves to the picture's centre and pixels become scene units: with a
            // picture 200 pixels wide and a physical width of 2, unit is 0.01 and the left edge
            // lies at x = -1. The zero z matters, since IPPE solves only for coplanar points.
            onTarget.emplace_back((p.x - w / 2) * unit, (p.y - h / 2) * unit, 0.0);
            inFrame.push_back(Project(homography, p));
        }
    }
    const cv::Matx33d camera(intrinsics.fx, 0, intrinsics.cx, 0, intrinsics.fy, intrinsics.cy, 0, 0,
                             1);
    cv::Mat rvec;
    cv::Mat tvec;
    // OpenCV may throw on degenerate points; that counts as no pose, the same as a solver that
    // returns false.
    try {
        if (!cv::solvePnP(onTarget, inFrame, camera, cv::noArray(), rvec, tvec, false,
                          cv::SOLVEPNP_IPPE)) {
            return std::nullopt;
        }
        // Refines rvec and tvec in place, so it needs the solve above as its starting point.
        cv::solvePnPRefineLM(onTarget, inFrame, camera, cv::noArray(), rvec, tvec);
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
    cv::Matx33d rotationCv;
    cv::Rodrigues(rvec, rotationCv);
    const cv::Vec3d positionCv(tvec.at<double>(0), tvec.at<double>(1), tvec.at<double>(2));
    // The target must lie in front of the camera, and the negated test also refuses a NaN depth.
    if (!(positionCv[2] > 0) || !std::isfinite(positionCv[0]) || !std::isfinite(positionCv[1])) {
        return std::nullopt;
    }
    // Into the engine's frames: the camera's y flips; the target's (x, y, z) are OpenCV's
    // (x, -z, -y).
    const cv::Matx33d flipCamera(1, 0, 0, 0, -1, 0, 0, 0, 1);
    // The engine's target up (0, 1, 0) becomes (0, 0, -1), out of the printed face. This matrix
    // and flipCamera each have determinant -1, so their product with the rotation is again a
    // proper rotation; dropping one of them would leave a mirroring that no quaternion can hold.
    const cv::Matx33d targetAxes(1, 0, 0, 0, 0, -1, 0, -1, 0);
    const cv::Matx33d rotation = flipCamera * rotationCv * targetAxes;
    const cv::Vec3d position = flipCamera * positionCv;
    return TargetPose{Vec3(static_cast<float>(position[0]), static_cast<float>(position[1]),
                           static_cast<float>(position[2])),
                      QuatFromMatrix(rotation)};
}

} // namespace platform
