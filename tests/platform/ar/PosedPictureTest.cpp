/*
 * Checks a pinhole projection and the renderer built on the same pose and view against each other.
 * Known picture points are projected into the frame, then the rendered frame is sampled there and
 * must show the colour of the quarter each point came from. A facing pose is also checked against
 * hand-worked distances, which anchors the projection itself. The last test covers poses behind
 * the camera and empty sizes.
 */
#include "platform/ar/PosedPicture.h"

#include "platform/math/MathUtil.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace platform {
namespace {

// 40 x 20, its quarters red (top left), green (top right), blue (bottom left), white.
Texture Quarters() {
    Texture picture;
    picture.width = 40;
    picture.height = 20;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            static constexpr std::uint8_t quarter[2][2][3] = {{{255, 0, 0}, {0, 255, 0}},
                                                              {{0, 0, 255}, {255, 255, 255}}};
            // The comparisons index as 0 or 1: x 30, y 5 gives quarter[0][1], green.
            const auto& rgb = quarter[y >= 10][x >= 20];
            picture.pixels.insert(picture.pixels.end(), {rgb[0], rgb[1], rgb[2], 255});
        }
    }
    return picture;
}

// Rows are packed at four bytes a pixel and the fraction of the point is dropped. There is no
// bounds check, so the point must lie inside the frame.
const std::uint8_t* PixelAt(const Texture& frame, Vec2 point) {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    return &frame.pixels[(static_cast<std::size_t>(y) * frame.width + x) * 4];
}

const CameraView view{320, 480, 60.0f};
// The field of view spans the height: half of 480 over tan 30 is about 415.7 pixels.
const float focal = 240.0f / std::tan(30.0f * kDegToRad);

TEST(PosedPictureTest, AnUprightPictureFacingTheCameraProjectsAsAPinholeCameraSeesIt) {
    const PicturePose pose{0.2f, {0, 0, 0.5f}, Quat::FromEuler(-90, 0, 0)};
    const Vec2 size{40, 20};
    const auto centre = ProjectPicturePoint({20, 10}, size, pose, view);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 160.0f, 1e-3f);
    EXPECT_NEAR(centre->y, 240.0f, 1e-3f);
    // 0.2 wide at 0.5: half of it spans f * 0.1 / 0.5 pixels; the picture is half as high.
    const auto rightEdge = ProjectPicturePoint({40, 10}, size, pose, view);
    const auto topEdge = ProjectPicturePoint({20, 0}, size, pose, view);
    // About 83.1 pixels to the right edge and 41.6 to the top. The y difference is turned round
    // because frame y grows downwards.
    EXPECT_NEAR(rightEdge->x - 160.0f, focal * 0.2f, 1e-2f);
    EXPECT_NEAR(240.0f - topEdge->y, focal * 0.1f, 1e-2f);
}

TEST(PosedPictureTest, TheFrameShowsThePictureWhereItsPointsProjectAndTheBackgroundElsewhere) {
    const Texture picture = Quarters();
    const Color table = Color::FromBytes(10, 20, 30);
    struct Case {
        const char* name;
        PicturePose pose;
    };
    const Case cases[] = {
        {"facing", {0.2f, {0, 0, 0.5f}, Quat::FromEuler(-90, 0, 0)}},
        {"tilted and turned", {0.2f, {0.03f, -0.02f, 0.45f}, Quat::FromEuler(-55, 20, 15)}},
    };
    for (const Case& c : cases) {
        const Texture frame = RenderPosedPicture(picture, c.pose, view, table);
        ASSERT_EQ(frame.width, 320);
        ASSERT_EQ(frame.height, 480);
        struct Spot {
            Vec2 point;
            std::uint8_t r, g, b;
        };
        // The centre of each quarter, as far from the seams as possible, so rounding to a whole
        // pixel cannot pick up a neighbour's colour.
        for (const Spot& spot : {Spot{{10, 5}, 255, 0, 0}, Spot{{30, 5}, 0, 255, 0},
                                 Spot{{10, 15}, 0, 0, 255}, Spot{{30, 15}, 255, 255, 255}}) {
            const auto seen = ProjectPicturePoint(spot.point, {40, 20}, c.pose, view);
            ASSERT_TRUE(seen) << c.name;
            const std::uint8_t* pixel = PixelAt(frame, *seen);
            EXPECT_EQ(pixel[0], spot.r) << c.name << " at " << spot.point.x << "," << spot.point.y;
            EXPECT_EQ(pixel[1], spot.g) << c.name;
            EXPECT_EQ(pixel[2], spot.b) << c.name;
        }
        // Well outside the picture: facing, it covers roughly x 77 to 243 and y 198 to 282.
        const std::uint8_t* corner = PixelAt(frame, {2, 2});
        EXPECT_EQ(corner[0], 10) << c.name;
        EXPECT_EQ(corner[2], 30) << c.name;
    }
}

TEST(PosedPictureTest, PointsBehindTheCameraAreNotSeenAndEmptyInputIsRefused) {
    const PicturePose behind{0.2f, {0, 0, -0.5f}, Quat::FromEuler(-90, 0, 0)};
    EXPECT_FALSE(ProjectPicturePoint({20, 10}, {40, 20}, behind, view));
    EXPECT_THROW(RenderPosedPicture(Texture{}, behind, view, Color::Black()),
                 std::invalid_argument);
    EXPECT_THROW(RenderPosedPicture(Quarters(), behind, CameraView{0, 10, 60}, Color::Black()),
                 std::invalid_argument);
    // A pose behind the camera is valid input, unlike an empty picture or view: the result is a
    // frame of plain background.
    const Texture nothing = RenderPosedPicture(Quarters(), behind, view, Color::Black());
    EXPECT_EQ(PixelAt(nothing, {160, 240})[0], 0);
}

} // namespace
} // namespace platform
