/*
 * Each Update steps the inner camera, asks for the outlines and, when there are any, keeps a drawn
 * copy together with the picture it was made from. LatestFrame compares that remembered picture
 * with the inner camera's current one and hands out the copy only if they are the same object, so
 * a drawing never stands in for a newer frame.
 */
#include "platform/ar/OutlinedCamera.h"

#include "platform/ar/CvImage.h"

#include <opencv2/imgproc.hpp>

namespace platform {

namespace {

const cv::Scalar outlineColour(60, 230, 90);  // BGR, a green that stands out on paper and wood
const cv::Scalar topEdgeColour(40, 200, 255); // amber

} // namespace

OutlinedCamera::OutlinedCamera(std::shared_ptr<Camera> inner, OutlineSource outlines)
    : inner(std::move(inner)), outlines(std::move(outlines)) {}

void OutlinedCamera::Stop() {
    inner->Stop();
    drawnFrom.reset();
    drawn.reset();
}

void OutlinedCamera::Update() {
    inner->Update();
    std::shared_ptr<Texture> latest = inner->LatestFrame();
    const std::vector<TrackedOutline> now = outlines ? outlines() : std::vector<TrackedOutline>{};
    // With no picture or nothing to draw, the inner picture, null included, is passed on without a
    // copy.
    if (!latest || now.empty()) {
        drawnFrom = latest;
        drawn = latest;
        return;
    }
    drawnFrom = latest;
    drawn = CameraPicture(TextureFromMat(DrawOutlines(BgrFromTexture(*latest), now)));
}

std::shared_ptr<Texture> OutlinedCamera::LatestFrame() const {
    // Before the first Update after a start the inner camera may already have a picture.
    std::shared_ptr<Texture> latest = inner->LatestFrame();
    return latest == drawnFrom ? drawn : latest;
}

cv::Mat DrawOutlines(const cv::Mat& picture, const std::vector<TrackedOutline>& outlines) {
    cv::Mat out = picture.clone();
    const int thickness = std::max(2, picture.cols / 240);
    for (const TrackedOutline& outline : outlines) {
        if (outline.frame.width <= 0 || outline.frame.height <= 0) {
            continue;
        }
        // An outline found in a frame 640 wide and drawn on a picture 1280 wide has sx = 2, so x =
        // 100 lands at 200.
        const double sx = static_cast<double>(picture.cols) / outline.frame.width;
        const double sy = static_cast<double>(picture.rows) / outline.frame.height;
        std::vector<cv::Point> points;
        for (const cv::Point2f& corner : outline.corners) {
            points.emplace_back(cvRound(corner.x * sx), cvRound(corner.y * sy));
        }
        cv::polylines(out, points, true, outlineColour, thickness, cv::LINE_AA);
        cv::line(out, points[0], points[1], topEdgeColour, thickness, cv::LINE_AA);
    }
    return out;
}

} // namespace platform
