// What the tracker knows about one target picture, computed once when it is added: binary
// features from the picture at several scales and from a few tilted views of it, a small
// template for checking a find, and the points and picture that frame-to-frame tracking
// aligns against.
#pragma once

#include "platform/ar/TemplateCheck.h"

#include <cstdint>
#include <opencv2/core.hpp>
#include <string>
#include <vector>

namespace platform {

struct TargetModel {
    std::string name;
    // Of the registered picture; every point below is in its pixels unless said otherwise.
    cv::Size pictureSize;

    // One row of 32 bytes (256 bits) per feature; `points` and `pointIds` index for index. A
    // place seen in several views keeps one id, so the ratio test never rejects a feature
    // because the same place matched twice.
    cv::Mat descriptors;
    std::vector<cv::Point2f> points;
    std::vector<int> pointIds;

    // The picture in verifyTemplateSize cells of grey, for the correlation check of a find.
    cv::Mat verifyTemplate; // CV_32F
    CheckCells verifyCells;

    // The picture at tracking resolution, and well-textured points on it (in its pixels).
    cv::Mat trackPicture;    // CV_8U
    double trackScale = 1.0; // trackPicture pixels per picture pixel (both axes)
    std::vector<cv::Point2f> trackPoints;

    // Derived from trackPicture (its fine detail, see HighPass), not stored in a cache.
    std::vector<cv::Mat> trackPyramid;

    std::size_t MemoryBytes() const;
    // Tracking-picture pixels to picture pixels.
    cv::Matx33d TrackToPicture() const;
};

inline constexpr int verifyTemplateWidth = 128;
inline constexpr int verifyTemplateHeight = 64;

// Builds the model of a grey picture. Throws std::invalid_argument for a picture too small or
// too plain to be tracked (fewer than a few dozen features).
TargetModel BuildTargetModel(const std::string& name, const cv::Mat& grayPicture);

// The parts that need no features: verification template, tracking picture and pyramid.
void BuildTemplates(TargetModel& model, const cv::Mat& grayPicture);
void BuildTrackPyramid(TargetModel& model);

// The picture's verification template: resized, blurred a little, CV_32F.
cv::Mat MakeVerifyTemplate(const cv::Mat& gray);

} // namespace platform
