// Camera pictures made up from note pictures: a note held at a chosen place, distance, turn and
// tilt over a table or a cluttered background, with the faults of a real camera (blur, motion,
// noise, light level, glare, a finger over the note). The synthetic camera shows them, and the
// tracker's tests and benchmark measure it on them against the exact corners.
#pragma once

#include "platform/ar/CameraIntrinsics.h"
#include "platform/ar/PlanarGeometry.h"

#include <cstdint>
#include <opencv2/core.hpp>
#include <span>
#include <vector>

namespace platform {

// Where a note is held in front of the camera.
struct NotePlacement {
    // Frame pixels where the note's centre appears.
    cv::Point2d centre{320, 240};
    // Frame pixels across the note's width while it faces the camera (sets its distance).
    double width = 320;
    // Degrees about the line of sight, clockwise on the picture.
    double rotation = 0;
    // Degrees away from facing the camera (from the line of sight to the note).
    double tilt = 0;
    // Degrees: the axis in the note's plane the tilt turns about: 0 along the note's width (its
    // top edge comes towards the camera), 90 along its height (its right edge comes towards
    // the camera), 180 and 270 the other way round.
    double tiltDirection = 0;
};

// Maps note picture pixels to frame pixels.
cv::Matx33d PlacementHomography(const NotePlacement& placement, cv::Size picture,
                                const CameraIntrinsics& intrinsics);

struct Glare {
    cv::Point2d centre;
    double radius = 40;
    // 1 adds full white at the centre.
    double strength = 0.6;
};

// A fingertip resting at `tip`, the finger running away from it along `angle` (degrees).
struct Finger {
    cv::Point2d tip;
    double angle = 0;
    double width = 40;
};

struct SceneLook {
    // Multiplies every pixel (light level).
    double brightness = 1.0;
    // Out of focus, Gaussian sigma in pixels.
    double blurSigma = 0.0;
    // Smear of a moving camera: length in pixels and direction in degrees.
    double motionBlurLength = 0.0;
    double motionBlurAngle = 0.0;
    // Sensor noise, standard deviation in grey levels.
    double noiseSigma = 0.0;
    std::vector<Glare> glares;
    std::vector<Finger> fingers;
};

struct SceneNote {
    // BGR note picture.
    const cv::Mat* picture = nullptr;
    cv::Matx33d homography = cv::Matx33d::eye();
};

// The notes over `background` (BGR, the frame's size), then the look. Deterministic for a given
// `rng` state.
cv::Mat RenderScene(const cv::Mat& background, std::span<const SceneNote> notes,
                    const SceneLook& look, cv::RNG& rng);

// A wooden table top.
cv::Mat TableTopBackground(cv::Size size, std::uint64_t seed);
// A busy desk: shapes, lines, printed text and textures in many colours.
cv::Mat ClutterBackground(cv::Size size, std::uint64_t seed);

} // namespace platform
