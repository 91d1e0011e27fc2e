/*
 * Checks the generator of artificial note pictures that other tests can measure against. A
 * placement becomes a homography, which gives both the true corners of the note and the warp used
 * to draw it. The tests pin down the meaning of width, rotation and tilt direction, the
 * repeatability of the random parts, and which quads count as a possible view of a note.
 */
#include "platform/ar/SyntheticScene.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const cv::Size picture(800, 400);
const CameraIntrinsics camera = IntrinsicsFor(640, 480);

TEST(SyntheticSceneTest, PlacementSetsWhereAndHowBigTheNoteIs) {
    NotePlacement at;
    at.centre = {320, 240};
    // The 800x400 picture drawn 400 wide is 200 high, so the corners lie 200 and 100 pixels from
    // the centre: x 120 to 520, y 140 to 340.
    at.width = 400;
    const Quad c = ProjectCorners(PlacementHomography(at, picture, camera), picture);
    EXPECT_NEAR(c[0].x, 120, 0.01);
    EXPECT_NEAR(c[1].x, 520, 0.01);
    EXPECT_NEAR(c[0].y, 140, 0.01);
    EXPECT_NEAR(c[3].y, 340, 0.01);
    // Turned a quarter clockwise: the top edge now runs down the right side.
    at.rotation = 90;
    // Corners keep their identity when turned: the top left one goes from (-200, -100) to (100,
    // -200) off the centre, which is (420, 40).
    const Quad turned = ProjectCorners(PlacementHomography(at, picture, camera), picture);
    EXPECT_NEAR(turned[0].x, 420, 0.01);
    EXPECT_NEAR(turned[0].y, 40, 0.01);
}

TEST(SyntheticSceneTest, TiltDirectionSaysWhichEdgeComesNear) {
    struct Case {
        double direction;
        int nearEdge[2]; // corners of the edge drawn longer (nearer the camera)
        int farEdge[2];
    };
    // Corners run top left, top right, bottom right, bottom left. Direction 0 brings the top edge
    // near, 90 the right one.
    for (const Case& c : {Case{0, {0, 1}, {3, 2}}, Case{90, {1, 2}, {0, 3}}}) {
        NotePlacement at;
        at.width = 300;
        at.tilt = 40;
        at.tiltDirection = c.direction;
        const Quad q = ProjectCorners(PlacementHomography(at, picture, camera), picture);
        const double nearLength = cv::norm(q[c.nearEdge[0]] - q[c.nearEdge[1]]);
        const double farLength = cv::norm(q[c.farEdge[0]] - q[c.farEdge[1]]);
        EXPECT_GT(nearLength, farLength * 1.05) << c.direction;
        EXPECT_TRUE(IsPlausibleQuad(q, {640, 480}));
    }
}

TEST(SyntheticSceneTest, TheSameSeedDrawsTheSameFrame) {
    const cv::Mat note(picture, CV_8UC3, cv::Scalar(30, 200, 90));
    NotePlacement at;
    at.width = 250;
    // Holds a pointer to the picture, which must outlive the rendering.
    const SceneNote drawn{&note, PlacementHomography(at, note.size(), camera)};
    SceneLook look;
    look.noiseSigma = 4;
    look.glares.push_back({{300, 220}, 30, 0.5});
    look.fingers.push_back({{320, 260}, 60, 30});
    const cv::Mat background = ClutterBackground({640, 480}, 9);
    // Two generators with one seed, so both renders begin from the same random state.
    cv::RNG first(5);
    cv::RNG second(5);
    const cv::Mat a = RenderScene(background, {&drawn, 1}, look, first);
    const cv::Mat b = RenderScene(background, {&drawn, 1}, look, second);
    // The infinity norm is the largest single difference, so zero means that every channel of
    // every pixel agrees.
    EXPECT_EQ(cv::norm(a, b, cv::NORM_INF), 0.0);
    EXPECT_EQ(
        cv::norm(TableTopBackground({64, 48}, 3), TableTopBackground({64, 48}, 3), cv::NORM_INF),
        0.0);
    // The note is there: the middle of the frame is its green, not the background.
    const cv::Vec3b middle = a.at<cv::Vec3b>(240, 320);
    EXPECT_GT(middle[1], 150);
}

TEST(SyntheticSceneTest, ImplausibleQuadsAreRefused) {
    const Quad good = {cv::Point2f(100, 100), {300, 110}, {290, 220}, {110, 200}};
    // Left and right swapped, which reverses the winding, as if seen from behind.
    const Quad mirrored = {good[1], good[0], good[3], good[2]};
    // Swapping two neighbouring corners makes two sides cross.
    const Quad twisted = {good[0], good[2], good[1], good[3]};
    const Quad tiny = {cv::Point2f(100, 100), {110, 100}, {110, 105}, {100, 105}};
    // A good shape and size, but thousands of pixels outside the frame.
    const Quad far = {cv::Point2f(5000, 100), {5200, 100}, {5200, 200}, {5000, 200}};
    EXPECT_TRUE(IsPlausibleQuad(good, {640, 480}));
    EXPECT_FALSE(IsPlausibleQuad(mirrored, {640, 480}));
    EXPECT_FALSE(IsPlausibleQuad(twisted, {640, 480}));
    EXPECT_FALSE(IsPlausibleQuad(tiny, {640, 480}));
    EXPECT_FALSE(IsPlausibleQuad(far, {640, 480}));
}

} // namespace
} // namespace platform
