// The AR tracker registers the very note pictures the viewer shows: each of the twelve sides
// must give a feature detector fine detail over its whole area, and must be told apart from
// every other side. A side seen by a tilted camera (perspective, smaller, softer, darker)
// matches itself with many geometrically consistent matches, and no other side comes close.

#include "ContentFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

namespace {

using namespace contentcheck;

struct Features {
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
};

Features Detect(const cv::Mat& grey) {
    Features f;
    cv::ORB::create(2000)->detectAndCompute(grey, cv::noArray(), f.points, f.descriptors);
    return f;
}

// Matches from `seen` to `target` that pass Lowe's ratio test and agree on one homography
// (RANSAC, 4 px); returns the inlier count, and the homography and the inliers' places on the
// target when asked.
int ConsistentMatches(const Features& seen, const Features& target, cv::Mat* homography,
                      std::vector<cv::Point2f>* inliers = nullptr) {
    if (seen.descriptors.empty() || target.descriptors.empty()) {
        return 0;
    }
    std::vector<std::vector<cv::DMatch>> knn;
    cv::BFMatcher(cv::NORM_HAMMING).knnMatch(seen.descriptors, target.descriptors, knn, 2);
    std::vector<cv::Point2f> from, to;
    for (const auto& m : knn) {
        if (m.size() == 2 && m[0].distance < 0.75f * m[1].distance) {
            from.push_back(seen.points[m[0].queryIdx].pt);
            to.push_back(target.points[m[0].trainIdx].pt);
        }
    }
    if (from.size() < 4) {
        return 0;
    }
    cv::Mat mask;
    cv::Mat h = cv::findHomography(from, to, cv::RANSAC, 4.0, mask);
    if (homography) {
        *homography = h;
    }
    for (size_t i = 0; inliers && !h.empty() && i < to.size(); ++i) {
        if (mask.at<uchar>(static_cast<int>(i))) {
            inliers->push_back(to[i]);
        }
    }
    return h.empty() ? 0 : cv::countNonZero(mask);
}

// The width the tracker works at: targets and camera frames are about this size.
constexpr int kTrackerWidth = 1000;

struct SideView {
    std::string name;
    cv::Mat grey;      // the shipped picture
    cv::Mat target;    // reduced to the tracker's width
    Features features; // of the target
};

// The side as a phone camera sees it: tilted back (the far edge shorter), turned a little,
// at about two thirds of the size, slightly out of focus and darker, on a grey table.
cv::Mat CameraView(const cv::Mat& side, cv::Mat* warp) {
    const float w = static_cast<float>(side.cols), h = static_cast<float>(side.rows);
    const std::vector<cv::Point2f> corners = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const std::vector<cv::Point2f> seen = {{w * 0.22f, h * 0.18f},
                                           {w * 0.8f, h * 0.12f},
                                           {w * 0.86f, h * 0.86f},
                                           {w * 0.12f, h * 0.8f}};
    *warp = cv::getPerspectiveTransform(corners, seen);
    cv::Mat view;
    cv::warpPerspective(side, view, *warp, side.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar(110));
    cv::GaussianBlur(view, view, cv::Size(0, 0), 1.0);
    view.convertTo(view, -1, 0.85, 8);
    return view;
}

class NotePicturesAsTargets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const auto& bill : ReadShippedCatalogue().bills) {
            for (const std::string& picture : {bill->urlImgFront, bill->urlImgBack}) {
                SideView side;
                side.name = picture;
                side.grey =
                    cv::imread(ResourcesDir() / "Textures/Bills" / picture, cv::IMREAD_GRAYSCALE);
                if (!side.grey.empty()) {
                    cv::resize(
                        side.grey, side.target,
                        cv::Size(kTrackerWidth, side.grey.rows * kTrackerWidth / side.grey.cols), 0,
                        0, cv::INTER_AREA);
                    side.features = Detect(side.target);
                }
                sides.push_back(std::move(side));
            }
        }
    }
    static inline std::vector<SideView> sides;
};

TEST_F(NotePicturesAsTargets, NoSeparateTargetPicturesAreShipped) {
    EXPECT_FALSE(std::filesystem::exists(ContentDir() / "Targets"));
    EXPECT_EQ(sides.size(), 12u);
}

// Fine detail covers the note: of an 8 x 4 grid over each side, nearly every cell holds many
// corners (FAST, the detector ORB builds on) and none is bare, not even the clear window.
TEST_F(NotePicturesAsTargets, FineDetailSpreadsOverTheWholeSide) {
    for (const SideView& side : sides) {
        SCOPED_TRACE(side.name);
        ASSERT_FALSE(side.grey.empty());
        std::vector<cv::KeyPoint> corners;
        cv::FAST(side.grey, corners, 20, true);
        int counts[4][8] = {};
        for (const cv::KeyPoint& k : corners) {
            ++counts[std::clamp(static_cast<int>(k.pt.y * 4 / side.grey.rows), 0, 3)]
                    [std::clamp(static_cast<int>(k.pt.x * 8 / side.grey.cols), 0, 7)];
        }
        int sparsest = 1 << 30, rich = 0;
        for (const auto& row : counts) {
            for (int n : row) {
                sparsest = std::min(sparsest, n);
                rich += n >= 150 ? 1 : 0;
            }
        }
        EXPECT_GE(sparsest, 25) << "corners in the barest cell";
        EXPECT_GE(rich, 28) << "cells with at least 150 corners, of 32";
        EXPECT_GE(side.features.points.size(), 1800u)
            << "ORB features of 2000 asked for, at the tracker's size";
    }
}

TEST_F(NotePicturesAsTargets, EachSideMatchesItselfFarBetterThanAnyOther) {
    for (const SideView& side : sides) {
        SCOPED_TRACE(side.name);
        ASSERT_FALSE(side.grey.empty());
        cv::Mat warp;
        const Features seen = Detect(CameraView(side.target, &warp));
        cv::Mat found;
        std::vector<cv::Point2f> inliers;
        const int self = ConsistentMatches(seen, side.features, &found, &inliers);
        bool cells[4][8] = {};
        for (cv::Point2f p : inliers) {
            cells[std::clamp(static_cast<int>(p.y * 4 / side.target.rows), 0, 3)]
                 [std::clamp(static_cast<int>(p.x * 8 / side.target.cols), 0, 7)] = true;
        }
        int matchedCells = 0;
        for (const auto& row : cells) {
            matchedCells += static_cast<int>(std::count(std::begin(row), std::end(row), true));
        }
        int bestOther = 0;
        std::string bestOtherName;
        for (const SideView& other : sides) {
            if (&other != &side) {
                int n = ConsistentMatches(seen, other.features, nullptr);
                if (n > bestOther) {
                    bestOther = n;
                    bestOtherName = other.name;
                }
            }
        }
        EXPECT_GE(self, 200);
        EXPECT_GE(matchedCells, 10) << "cells of the 8 x 4 grid with matches, of 32";
        EXPECT_GT(self, 5 * std::max(bestOther, 1))
            << "most similar other side: " << bestOtherName << " with " << bestOther;
        // The matches place the note where the camera saw it: the recovered mapping takes the
        // view's note corners back to the picture's corners within 2 % of its width.
        ASSERT_FALSE(found.empty());
        const float w = static_cast<float>(side.target.cols),
                    h = static_cast<float>(side.target.rows);
        std::vector<cv::Point2f> corners = {{0, 0}, {w, 0}, {w, h}, {0, h}}, inView, back;
        cv::perspectiveTransform(corners, inView, warp);
        cv::perspectiveTransform(inView, back, found);
        for (size_t i = 0; i < corners.size(); ++i) {
            EXPECT_LT(cv::norm(back[i] - corners[i]), 0.02 * w) << "corner " << i;
        }
    }
}

} // namespace
