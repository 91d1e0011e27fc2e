// The twelve AR target pictures are rich in features for the tracker and tell each other apart.

#include "ContentFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

namespace {

using namespace contentcheck;

// The two belong together: each row of `descriptors` describes the key point of the same index.
struct Features {
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
};

Features Detect(const cv::Mat& grey) {
    Features f;
    // 1000 is the most key points ORB will keep, so the 800 asked for below are to be read against
    // that limit.
    cv::ORB::create(1000)->detectAndCompute(grey, cv::noArray(), f.points, f.descriptors);
    return f;
}

// Matches that pass Lowe's ratio test.
int GoodMatches(const Features& a, const Features& b) {
    // A picture without features has no descriptors to compare and counts as matching nothing.
    if (a.descriptors.empty() || b.descriptors.empty()) {
        return 0;
    }
    std::vector<std::vector<cv::DMatch>> knn;
    // ORB descriptors are bit strings, so their distance is the number of differing bits. The two
    // nearest neighbours are fetched because the ratio test compares the best with the runner-up.
    cv::BFMatcher(cv::NORM_HAMMING).knnMatch(a.descriptors, b.descriptors, knn, 2);
    int good = 0;
    for (const auto& m : knn) {
        // The size is checked first because a lone neighbour leaves no m[1] to read. With a
        // runner-up at 50, a best distance of 30 counts (below 37.5) and one of 40 does not.
        good += m.size() == 2 && m[0].distance < 0.75f * m[1].distance ? 1 : 0;
    }
    return good;
}

// The order matters: `images` and `features` are filled in it, and the tests use the same index to
// name a picture.
std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (int d : {20, 50, 100, 200, 500, 1000}) {
        names.push_back(std::to_string(d) + "G_Anverso");
        names.push_back(std::to_string(d) + "G_Reverso");
    }
    return names;
}

class TargetPictures : public ::testing::Test {
protected:
    // Runs once for the suite, so both tests share one detection per picture. An unreadable file
    // still takes its place in the lists as an empty image, which the tests then assert against.
    static void SetUpTestSuite() {
        for (const std::string& name : TargetNames()) {
            cv::Mat grey =
                cv::imread(ContentDir() / "Targets" / (name + ".jpg"), cv::IMREAD_GRAYSCALE);
            images.push_back(grey);
            features.push_back(Detect(grey));
        }
    }
    static inline std::vector<cv::Mat> images;
    static inline std::vector<Features> features;
};

TEST_F(TargetPictures, EachHasManyFeatures) {
    for (size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(TargetNames()[i]);
        ASSERT_FALSE(images[i].empty());
        EXPECT_GE(features[i].points.size(), 800u);
    }
}

// A target seen smaller and slightly turned still matches itself well, while two different
// targets share few matches: the tracker can tell which side of which note it sees.
TEST_F(TargetPictures, MatchThemselvesAndNotEachOther) {
    for (size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(TargetNames()[i]);
        ASSERT_FALSE(images[i].empty());
        cv::Mat seen;
        cv::Point2f centre(images[i].cols / 2.0f, images[i].rows / 2.0f);
        // Turns the picture by 6 degrees and shrinks it to 0.8 about its centre. The output keeps
        // the original size, so the uncovered border is filled with mid grey.
        cv::warpAffine(images[i], seen, cv::getRotationMatrix2D(centre, 6, 0.8), images[i].size(),
                       cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(128));
        Features seenFeatures = Detect(seen);
        // The altered picture is the query side both here and in the loop below, so the counts
        // compared come from the same set of descriptors.
        int self = GoodMatches(seenFeatures, features[i]);
        int worstOther = 0;
        for (size_t j = 0; j < images.size(); ++j) {
            if (j != i) {
                worstOther = std::max(worstOther, GoodMatches(seenFeatures, features[j]));
            }
        }
        EXPECT_GE(self, 150);
        // Multiplying avoids an integer division that would round: with 200 matches to itself, the
        // closest other picture may have 39 (195) but not 40 (200).
        EXPECT_LT(worstOther * 5, self) << "most similar other target: " << worstOther;
    }
}

} // namespace
