/*
 * Wraps a fake camera in an outlining one and compares what each shows after an update. The inner
 * camera supplies a flat grey frame and a callback supplies the tracked quads, so a pixel that is
 * no longer grey must have been drawn on. Frames appear after Start and Update, and Stop takes
 * them away again.
 */
#include "platform/ar/OutlinedCamera.h"

#include "platform/ar/CvImage.h"
#include "platform/ar/FakeCamera.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

namespace platform {
namespace {

std::shared_ptr<Texture> GreyFrame(int width, int height) {
    // cv::Mat takes rows before columns, hence height first.
    return std::make_shared<Texture>(TextureFromMat(cv::Mat(height, width, CV_8UC3, {90, 90, 90})));
}

bool Untouched(const cv::Vec3b& pixel) {
    return pixel == cv::Vec3b(90, 90, 90);
}

TEST(OutlinedCameraTest, DrawsTheOutlinesOverTheInnerPicture) {
    struct Case {
        const char* name;
        cv::Size outlineFrame; // the frame size the tracker looked at
        cv::Point onEdge;      // in the 200x100 picture
    };
    const Quad corners{cv::Point2f{20, 20}, {80, 20}, {80, 60}, {20, 60}};
    // Corners are in the tracker's frame and must be scaled to the picture. At 100x50 the factor
    // is 2, so the top edge at y 20, x 20 to 80, lands at y 40, x 40 to 160, which holds (100,
    // 40).
    for (const Case& c : {Case{"same size", {200, 100}, {50, 20}},
                          Case{"tracker saw it at half size", {100, 50}, {100, 40}}}) {
        auto inner = std::make_shared<FakeCamera>(GreyFrame(200, 100));
        OutlinedCamera camera(inner, [&] {
            return std::vector<TrackedOutline>{{"20G_Anverso", corners, c.outlineFrame}};
        });
        ASSERT_TRUE(camera.Start());
        camera.Update();
        ASSERT_NE(camera.LatestFrame(), nullptr);
        EXPECT_NE(camera.LatestFrame(), inner->frame) << c.name;
        const cv::Mat shown = BgrFromTexture(*camera.LatestFrame());
        const cv::Mat original = BgrFromTexture(*inner->frame);
        EXPECT_FALSE(Untouched(shown.at<cv::Vec3b>(c.onEdge))) << c.name;
        EXPECT_TRUE(Untouched(shown.at<cv::Vec3b>(95, 195))) << c.name; // far from every edge
        EXPECT_TRUE(Untouched(original.at<cv::Vec3b>(c.onEdge)))
            << "the tracker's copy is drawn on";
    }
}

TEST(OutlinedCameraTest, WithNothingTrackedShowsTheInnerPictureItself) {
    auto inner = std::make_shared<FakeCamera>(GreyFrame(64, 48));
    OutlinedCamera camera(inner, [] { return std::vector<TrackedOutline>{}; });
    EXPECT_EQ(camera.LatestFrame(), nullptr);
    camera.Start();
    camera.Update();
    // The same pointer, so no copy is made when there is nothing to draw.
    EXPECT_EQ(camera.LatestFrame(), inner->frame);
    camera.SetTorch(true);
    EXPECT_TRUE(camera.TorchOn());
    camera.Stop();
    EXPECT_FALSE(camera.IsRunning());
    EXPECT_FALSE(inner->TorchOn());
    EXPECT_EQ(camera.LatestFrame(), nullptr);
}

} // namespace
} // namespace platform
