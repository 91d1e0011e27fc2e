/*
 * Maps picture points into the frame through a homography and measures or judges the quads that
 * result. The functions keep no state and rely on one corner order, top-left, top-right,
 * bottom-right, bottom-left; with another order the edge, area and turn tests would mean something
 * else.
 */
#include "platform/ar/PlanarGeometry.h"

#include <cmath>
#include <numbers>
#include <opencv2/imgproc.hpp>

namespace platform {

cv::Point2f Project(const cv::Matx33d& homography, cv::Point2f point) {
    const cv::Vec3d p = homography * cv::Vec3d(point.x, point.y, 1.0);
    // The division by the third coordinate gives the perspective. Where it is zero the result is
    // not finite, which IsPlausibleQuad turns away.
    return {static_cast<float>(p[0] / p[2]), static_cast<float>(p[1] / p[2])};
}

std::vector<cv::Point2f> Project(const cv::Matx33d& homography,
                                 const std::vector<cv::Point2f>& points) {
    std::vector<cv::Point2f> out;
    out.reserve(points.size());
    for (const cv::Point2f& p : points) {
        out.push_back(Project(homography, p));
    }
    return out;
}

Quad ProjectCorners(const cv::Matx33d& homography, cv::Size picture) {
    const auto w = static_cast<float>(picture.width);
    const auto h = static_cast<float>(picture.height);
    return {Project(homography, {0, 0}), Project(homography, {w, 0}), Project(homography, {w, h}),
            Project(homography, {0, h})};
}

double DrawnWidth(const Quad& c) {
    return 0.5 * (cv::norm(c[1] - c[0]) + cv::norm(c[2] - c[3]));
}

double QuadArea(const Quad& c) {
    // The shoelace sum is signed: corners (0,0), (10,0), (10,10), (0,10) add up to 200, hence an
    // area of 100, while the mirrored order gives -100.
    double twice = 0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f& a = c[i];
        const cv::Point2f& b = c[(i + 1) % 4];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return 0.5 * twice;
}

double CornerError(const Quad& a, const Quad& b) {
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        sum += cv::norm(a[i] - b[i]);
    }
    return sum / 4;
}

bool IsPlausibleQuad(const Quad& c, cv::Size frame, double minArea) {
    for (const cv::Point2f& p : c) {
        // Finiteness has to be tested by itself, because each range comparison is false for NaN.
        // For a frame 640 wide, x may run from -640 to 1280.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < -frame.width ||
            p.x > 2.0f * frame.width || p.y < -frame.height || p.y > 2.0f * frame.height) {
            return false;
        }
    }
    // Top-left, top-right, bottom-right, bottom-left run clockwise on a picture whose y goes
    // down: every turn has a positive cross product, and a mirrored or twisted quad does not.
    const double cosLimit = std::cos(15.0 * std::numbers::pi / 180.0);
    for (int i = 0; i < 4; ++i) {
        const cv::Point2d prev = c[(i + 3) % 4];
        const cv::Point2d at = c[i];
        const cv::Point2d next = c[(i + 1) % 4];
        const cv::Point2d in = at - prev;
        const cv::Point2d out = next - at;
        const double lengths = cv::norm(in) * cv::norm(out);
        // A zero length means two neighbouring corners coincide; leaving here also keeps the
        // division below from dividing by zero.
        if (lengths <= 0 || in.cross(out) <= 0) {
            return false;
        }
        // The inner angle is 180 minus the turn; 15..165 means |cos| below cos 15.
        if (std::abs(in.dot(out)) / lengths > cosLimit) {
            return false;
        }
    }
    // The first pass compares top with bottom, the second right with left. Multiplying instead of
    // dividing needs no check for a zero edge.
    for (int i = 0; i < 2; ++i) {
        const double a = cv::norm(c[i + 1] - c[i]);
        const double b = cv::norm(c[(i + 3) % 4] - c[(i + 2) % 4]);
        if (a > 6 * b || b > 6 * a) {
            return false;
        }
    }
    return QuadArea(c) >= minArea;
}

double OverlapShare(const Quad& a, const Quad& b) {
    const std::vector<cv::Point2f> contour(b.begin(), b.end());
    int inside = 0;
    int total = 0;
    constexpr int steps = 8;
    // Tests the centres of an 8 x 8 grid spread over `a`, so the result moves in steps of 1/64. It
    // is not symmetric: a small `a` wholly inside a large `b` gives 1, the reverse much less.
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            const float u = (i + 0.5f) / steps;
            const float v = (j + 0.5f) / steps;
            const cv::Point2f top = a[0] + (a[1] - a[0]) * u;
            const cv::Point2f bottom = a[3] + (a[2] - a[3]) * u;
            const cv::Point2f p = top + (bottom - top) * v;
            ++total;
            // Zero means on the contour, which counts as covered.
            if (cv::pointPolygonTest(contour, p, false) >= 0) {
                ++inside;
            }
        }
    }
    return static_cast<double>(inside) / total;
}

cv::Matx33d ScaleMatrix(double sx, double sy) {
    return {sx, 0, 0, 0, sy, 0, 0, 0, 1};
}

cv::Matx33d ResizeMapping(double sx, double sy) {
    // The offset keeps pixel centres aligned: at half size x = 3 goes to 1.5 + 0.25 - 0.5 = 1.25,
    // where ScaleMatrix would give 1.5.
    return {sx, 0, 0.5 * sx - 0.5, 0, sy, 0.5 * sy - 0.5, 0, 0, 1};
}

cv::Matx33d Normalized(const cv::Matx33d& h) {
    // A homography means the same at any scale, so its last entry can be made 1; when that entry
    // is nearly zero the matrix is returned as it is.
    return std::abs(h(2, 2)) > 1e-12 ? h * (1.0 / h(2, 2)) : h;
}

} // namespace platform
