#include "platform/ar/TargetModel.h"

#include "platform/ar/FeatureTraining.h"
#include "platform/ar/PlanarGeometry.h"
#include "platform/ar/TemplateAlignment.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>
#include <stdexcept>

namespace platform {
namespace {

// Features are found on the picture scaled to this long side: about the largest a note appears
// in a 640-pixel frame.
constexpr int modelLongSide = 640;
constexpr int modelScales = 12;
constexpr int frontPerScale = 100;
// Features closer than this to a picture's edge would describe what lies beyond it.
constexpr int modelEdge = 20;
// Views of the picture tilted away by this much, about axes this many degrees apart.
constexpr double viewTiltDegrees = 55.0;
constexpr int viewAxes = 4;
constexpr int viewPerScale = 30;
// A feature of a tilted view within this many model pixels of one already kept is the same place.
constexpr float samePlaceDistance = 3.0f;
constexpr int sameDescriptorBits = 30;

constexpr int trackWidth = 320;
constexpr int trackCellsAcross = 8;
constexpr int trackCellsDown = 4;
constexpr int pointsPerCell = 2;
constexpr int lkPyramidLevels = 3;
constexpr int minFeatures = 40;
// Of all the candidates, the ones kept after training.
constexpr int keptFeatures = 600;

int HammingBits(const cv::Mat& a, int rowA, const cv::Mat& b, int rowB) {
    return static_cast<int>(cv::norm(a.row(rowA), b.row(rowB), cv::NORM_HAMMING));
}

} // namespace

std::size_t TargetModel::MemoryBytes() const {
    std::size_t bytes = descriptors.total() * descriptors.elemSize();
    bytes += points.size() * sizeof(cv::Point2f) + pointIds.size() * sizeof(int);
    bytes += verifyTemplate.total() * verifyTemplate.elemSize();
    bytes += verifyCells.cells.total() * verifyCells.cells.elemSize();
    bytes += trackPicture.total() * trackPicture.elemSize();
    bytes += trackPoints.size() * sizeof(cv::Point2f);
    for (const cv::Mat& level : trackPyramid) {
        bytes += level.total() * level.elemSize();
    }
    return bytes + sizeof(TargetModel) + name.size();
}

cv::Matx33d TargetModel::TrackToPicture() const {
    return ResizeMapping(trackScale).inv();
}

cv::Mat MakeVerifyTemplate(const cv::Mat& gray) {
    cv::Mat small;
    cv::resize(gray, small, cv::Size(verifyTemplateWidth, verifyTemplateHeight), 0, 0,
               cv::INTER_AREA);
    cv::Mat out;
    small.convertTo(out, CV_32F);
    cv::GaussianBlur(out, out, cv::Size(0, 0), 0.7);
    return out;
}

void BuildTrackPyramid(TargetModel& model) {
    model.trackPyramid.clear();
    cv::buildOpticalFlowPyramid(HighPass(model.trackPicture), model.trackPyramid, cv::Size(13, 13),
                                lkPyramidLevels);
}

void BuildTemplates(TargetModel& model, const cv::Mat& gray) {
    model.pictureSize = gray.size();
    model.verifyTemplate = MakeVerifyTemplate(gray);
    model.verifyCells = TemplateCells(model.verifyTemplate);
    model.trackScale = static_cast<double>(trackWidth) / gray.cols;
    cv::resize(gray, model.trackPicture, cv::Size(), model.trackScale, model.trackScale,
               cv::INTER_AREA);
    const int trackHeight = model.trackPicture.rows;
    // Corners away from the edge: a window there would see the table, not the note.
    const int margin = 8;
    // The best corners of each cell of a grid, so that the points hold the whole note.
    model.trackPoints.clear();
    const int cellWidth = (trackWidth - 2 * margin) / trackCellsAcross;
    const int cellHeight = (trackHeight - 2 * margin) / trackCellsDown;
    for (int cy = 0; cy < trackCellsDown; ++cy) {
        for (int cx = 0; cx < trackCellsAcross; ++cx) {
            const cv::Rect cell(margin + cx * cellWidth, margin + cy * cellHeight, cellWidth,
                                cellHeight);
            std::vector<cv::Point2f> corners;
            cv::goodFeaturesToTrack(model.trackPicture(cell), corners, pointsPerCell, 0.001, 6.0,
                                    cv::noArray(), 5);
            for (const cv::Point2f& c : corners) {
                model.trackPoints.push_back(c + cv::Point2f(cell.tl()));
            }
        }
    }
    BuildTrackPyramid(model);
}

TargetModel BuildTargetModel(const std::string& name, const cv::Mat& gray) {
    CV_Assert(gray.type() == CV_8U);
    if (gray.cols < 32 || gray.rows < 32) {
        throw std::invalid_argument("picture " + name + " is too small to be tracked");
    }
    TargetModel model;
    model.name = name;
    BuildTemplates(model, gray);

    const double toModel = static_cast<double>(modelLongSide) / std::max(gray.cols, gray.rows);
    cv::Mat base;
    cv::resize(gray, base, cv::Size(), toModel, toModel,
               toModel < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);

    std::vector<cv::Point2f> modelPoints; // in base pixels
    std::vector<int> scales;
    cv::Mat descriptors;
    int nextId = 0;
    const auto keep = [&](int scale, const cv::Point2f& at, const cv::Mat& row) {
        // The same place seen from another angle: keep its new look only when it differs.
        const float reach = samePlaceDistance * std::pow(1.2f, static_cast<float>(scale));
        int id = -1;
        for (std::size_t i = 0; i < modelPoints.size(); ++i) {
            const cv::Point2f d = modelPoints[i] - at;
            if (std::abs(scales[i] - scale) <= 1 && d.dot(d) < reach * reach) {
                if (HammingBits(descriptors, static_cast<int>(i), row, 0) <= sameDescriptorBits) {
                    return;
                }
                id = model.pointIds[i];
                break;
            }
        }
        if (id < 0) {
            id = nextId++;
        }
        modelPoints.push_back(at);
        scales.push_back(scale);
        model.pointIds.push_back(id);
        descriptors.push_back(row);
    };

    // Every scale gets its own share of features: a note far from the camera needs the coarse
    // ones as much as a near one needs the fine ones.
    const auto addView = [&](const cv::Mat& view, const cv::Mat& inside, const cv::Matx23d& toBase,
                             int perScale, int scaleCount) {
        auto orb =
            cv::ORB::create(perScale, 1.2f, 1, modelEdge, 0, 2, cv::ORB::HARRIS_SCORE, 31, 12);
        for (int scale = 0; scale < scaleCount; ++scale) {
            const double shrink = std::pow(1.2, -scale);
            cv::Mat image;
            cv::Mat mask;
            cv::resize(view, image, cv::Size(), shrink, shrink, cv::INTER_AREA);
            cv::resize(inside, mask, image.size(), 0, 0, cv::INTER_NEAREST);
            if (std::min(image.cols, image.rows) < 2 * modelEdge + 8) {
                break;
            }
            std::vector<cv::KeyPoint> keys;
            cv::Mat rows;
            orb->detectAndCompute(image, mask, keys, rows);
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const cv::Point2f p = Project(ResizeMapping(shrink).inv(), keys[i].pt);
                const cv::Vec2d back = toBase * cv::Vec3d(p.x, p.y, 1.0);
                const cv::Point2f at(static_cast<float>(back[0]), static_cast<float>(back[1]));
                if (at.x >= 0 && at.y >= 0 && at.x <= base.cols && at.y <= base.rows) {
                    keep(scale, at, rows.row(static_cast<int>(i)));
                }
            }
        }
    };
    addView(base, cv::Mat(base.size(), CV_8U, cv::Scalar(255)), cv::Matx23d(1, 0, 0, 0, 1, 0),
            frontPerScale, modelScales);

    // Tilted views: squeeze the picture across an axis, as a far camera sees it tilted.
    const double squeeze = std::cos(viewTiltDegrees * std::numbers::pi / 180.0);
    for (int axis = 0; axis < viewAxes; ++axis) {
        const double angle = axis * std::numbers::pi / viewAxes;
        const cv::Matx22d turn(std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle));
        const cv::Matx22d affine = turn.t() * cv::Matx22d(1, 0, 0, squeeze) * turn;
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const cv::Point2d c : {cv::Point2d(0, 0), cv::Point2d(base.cols, 0),
                                    cv::Point2d(base.cols, base.rows), cv::Point2d(0, base.rows)}) {
            const cv::Vec2d p = affine * cv::Vec2d(c.x, c.y);
            minX = std::min(minX, p[0]);
            minY = std::min(minY, p[1]);
            maxX = std::max(maxX, p[0]);
            maxY = std::max(maxY, p[1]);
        }
        const cv::Matx23d toView(affine(0, 0), affine(0, 1), -minX, affine(1, 0), affine(1, 1),
                                 -minY);
        const cv::Size viewSize(static_cast<int>(std::ceil(maxX - minX)),
                                static_cast<int>(std::ceil(maxY - minY)));
        cv::Mat view;
        cv::Mat inside;
        cv::warpAffine(base, view, toView, viewSize, cv::INTER_AREA, cv::BORDER_REPLICATE);
        cv::warpAffine(cv::Mat(base.size(), CV_8U, cv::Scalar(255)), inside, toView, viewSize,
                       cv::INTER_NEAREST, cv::BORDER_CONSTANT, cv::Scalar(0));
        // Keep away from the squeezed picture's edge, as on the front view.
        cv::erode(inside, inside, cv::Mat(), cv::Point(-1, -1), modelEdge);
        cv::Matx23d fromView;
        cv::invertAffineTransform(toView, fromView);
        addView(view, inside, fromView, viewPerScale, modelScales - 2);
    }
    if (descriptors.rows < minFeatures) {
        throw std::invalid_argument("picture " + name + " is too plain to be tracked");
    }
    const std::vector<cv::Point2f> points = Project(ResizeMapping(toModel).inv(), modelPoints);
    if (descriptors.rows <= keptFeatures) {
        model.descriptors = descriptors;
        model.points = points;
        return model;
    }
    // Keep the candidates the frames' own finder finds again best.
    const std::vector<float> scores = TrainingScores(gray, descriptors, points, model.pointIds);
    std::vector<int> order(scores.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
    });
    order.resize(static_cast<std::size_t>(keptFeatures));
    std::sort(order.begin(), order.end());
    const std::vector<int> ids = model.pointIds;
    model.pointIds.clear();
    for (int i : order) {
        model.descriptors.push_back(descriptors.row(i));
        model.points.push_back(points[static_cast<std::size_t>(i)]);
        model.pointIds.push_back(ids[static_cast<std::size_t>(i)]);
    }
    return model;
}

} // namespace platform
