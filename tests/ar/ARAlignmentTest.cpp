// Whether what a pose places on a note lies on the note the camera shows: the fake camera is
// given a picture of the note drawn at a known pose, the tracker reports the same pose, and the
// screen is drawn and measured in pixels.
#include "ARTestKit.h"
#include "ar/CameraPictureBackground.h"
#include "ar/SwitchARMode.h"
#include "platform/ar/PosedPicture.h"
#include "platform/backend/BackendTestHelpers.h"
#include "platform/backend/OffscreenBackend.h"
#include "platform/compose/RenderScene.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

namespace artest {
namespace {

using platform::Vec2;

TEST(CameraPictureFitTest, ThePictureCoversTheScreenCutEquallyAndTheViewMatchesWhatShows) {
    struct Case {
        Vec2 frame;
        Vec2 screen;
        platform::UvRect shown;
        float fieldOfView;
    };
    const float tallView =
        2.0f * std::atan(std::tan(30.0f * 3.14159265f / 180.0f) * 0.5f) * 180.0f / 3.14159265f;
    const Case cases[] = {
        // A 3:4 camera on a 9:16 screen: the sides cut, the whole height shown.
        {{960, 1280}, {1080, 1920}, {0.125f, 0.0f, 0.75f, 1.0f}, 60.0f},
        // The same shape: nothing cut.
        {{540, 960}, {1080, 1920}, {0.0f, 0.0f, 1.0f, 1.0f}, 60.0f},
        // A camera twice as tall as the screen is wide-shaped: half the height shown.
        {{1000, 1000}, {1000, 500}, {0.0f, 0.25f, 1.0f, 0.5f}, tallView},
    };
    for (const Case& c : cases) {
        const CameraPictureFit fit = FitCameraPicture(c.frame, c.screen, 60.0f);
        EXPECT_NEAR(fit.shown.x, c.shown.x, 1e-5f);
        EXPECT_NEAR(fit.shown.y, c.shown.y, 1e-5f);
        EXPECT_NEAR(fit.shown.width, c.shown.width, 1e-5f);
        EXPECT_NEAR(fit.shown.height, c.shown.height, 1e-5f);
        EXPECT_NEAR(fit.fieldOfView, c.fieldOfView, 1e-3f);
    }
}

// The pixels that differ from the table, as a shape: its centre and its four corners (the
// extremes along the two diagonals).
struct Shape {
    std::size_t pixels = 0;
    Vec2 centre;
    std::array<Vec2, 4> corners; // top-left, top-right, bottom-right, bottom-left
};

Shape Measure(const platform::Texture& screen, const std::array<int, 3>& table) {
    Shape shape;
    double sx = 0.0;
    double sy = 0.0;
    std::array<float, 4> best{-1e9f, -1e9f, -1e9f, -1e9f};
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const auto p = backendtest::PixelAt(screen, x, y);
            const int difference =
                std::abs(p[0] - table[0]) + std::abs(p[1] - table[1]) + std::abs(p[2] - table[2]);
            if (difference < 60) {
                continue;
            }
            ++shape.pixels;
            sx += x + 0.5;
            sy += y + 0.5;
            const Vec2 point{x + 0.5f, y + 0.5f};
            const std::array<float, 4> score{-point.x - point.y, point.x - point.y,
                                             point.x + point.y, -point.x + point.y};
            for (std::size_t i = 0; i < 4; ++i) {
                if (score[i] > best[i]) {
                    best[i] = score[i];
                    shape.corners[i] = point;
                }
            }
        }
    }
    if (shape.pixels > 0) {
        shape.centre = {static_cast<float>(sx / shape.pixels),
                        static_cast<float>(sy / shape.pixels)};
    }
    return shape;
}

class ARAlignmentTest : public ARTest {
protected:
    ARAlignmentTest() : backend({1080, 1920}, backendtest::FontPath()) {}

    platform::Texture Draw() {
        platform::Renderer& renderer = backend.GetRenderer();
        renderer.BeginFrame(platform::Color::Black());
        platform::RenderScene(renderer);
        return renderer.ReadPixels();
    }
    // The screen pixel where a picture point of the note shows: through the camera picture,
    // cropped to fill the screen.
    Vec2 OnScreen(Vec2 picturePoint, Vec2 pictureSize, const platform::PicturePose& pose) {
        const platform::CameraView view{camera->frameWidth, camera->frameHeight,
                                        camera->fieldOfView};
        const Vec2 frame = *platform::ProjectPicturePoint(picturePoint, pictureSize, pose, view);
        const float scale = std::max(1080.0f / view.width, 1920.0f / view.height);
        return {(frame.x - 0.5f * view.width) * scale + 540.0f,
                (frame.y - 0.5f * view.height) * scale + 960.0f};
    }

    platform::OffscreenBackend backend;
};

TEST_F(ARAlignmentTest, TheBanknotePlaneAndTheFeaturesLieOnTheNoteInTheCameraPicture) {
    OpenAR();
    // The interface is not measured: only the camera picture and the 3D view are drawn.
    Find("Canvas").SetActive(false);
    const platform::Texture note = platform::DecodeImage(platform::ReadFile(*platform::FindResource(
        "Textures/Bills/500G_Anverso", std::array<std::string_view, 1>{".jpg"})));
    const Vec2 noteSize{static_cast<float>(note.width), static_cast<float>(note.height)};
    const float width = Target("500G_Anverso").TargetSize;
    const std::array<int, 3> table{78, 70, 62};
    const platform::Color tableColor = platform::Color::FromBytes(table[0], table[1], table[2]);

    struct Case {
        const char* name;
        platform::Vec3 position;
        platform::Vec3 euler;
    };
    const Case cases[] = {
        {"facing", {0.0f, 0.0f, 0.3f}, {-90, 0, 0}},
        {"tilted 25 and turned 12", {0.01f, -0.015f, 0.3f}, {-65, 0, 12}},
        {"tilted 50, swung and turned", {-0.02f, 0.01f, 0.33f}, {-40, 20, -25}},
    };
    bool first = true;
    for (const Case& c : cases) {
        const platform::Quat rotation = platform::Quat::FromEuler(c.euler);
        const platform::PicturePose pose{width, c.position, rotation};
        const platform::CameraView view{camera->frameWidth, camera->frameHeight,
                                        camera->fieldOfView};
        auto picture = std::make_shared<platform::Texture>(
            platform::RenderPosedPicture(note, pose, view, tableColor));
        camera->frame = picture;
        if (first) {
            tracker->Push(platform::TrackerReport::Found("500G_Anverso"));
            first = false;
        }
        tracker->Push(platform::TrackerReport::Pose("500G_Anverso", c.position, rotation));
        RunFrames(2);
        platform::SceneObject& target = Find("ImageTarget_500G_Anverso");

        // The camera picture alone, then the banknote plane alone over an empty table (what
        // the side's animated scene, child 0, holds hidden for it: the mode shows child 0).
        const std::vector<platform::SceneObject*> scene = target.Child(0).Children();
        for (platform::SceneObject* part : scene) {
            part->SetActive(false);
        }
        target.SetActive(false);
        const Shape seen = Measure(Draw(), table);
        target.SetActive(true);
        auto empty = std::make_shared<platform::Texture>(
            platform::RenderPosedPicture(note, {width, {0, 0, -1}, rotation}, view, tableColor));
        camera->frame = empty;
        RunFrames(1);
        const Shape placed = Measure(Draw(), table);
        ASSERT_LT(Measure(Draw(), table).pixels, seen.pixels + seen.pixels / 50) << c.name;
        camera->frame = picture;
        ASSERT_GT(seen.pixels, 10000u) << c.name;
        for (platform::SceneObject* part : scene) {
            part->SetActive(true);
        }

        float worstCorner = 0.0f;
        for (std::size_t i = 0; i < 4; ++i) {
            worstCorner = std::max(worstCorner, Distance(seen.corners[i], placed.corners[i]));
        }
        const float centre = Distance(seen.centre, placed.centre);
        const float area = static_cast<float>(placed.pixels) / static_cast<float>(seen.pixels);
        // The plane's corners as the view projects them, against the note's corners in the
        // picture: the geometry alone, without the drawing's rounding.
        const auto planeCorners =
            target.FindChild("Billete")->FindComponent<platform::QuadRenderer>()->WorldCorners();
        const std::array<Vec2, 4> pictureCorners{Vec2{0, 0}, Vec2{noteSize.x, 0}, noteSize,
                                                 Vec2{0, noteSize.y}};
        float worstGeometry = 0.0f;
        for (std::size_t i = 0; i < 4; ++i) {
            const platform::Vec3 s = platform::SceneCamera::Main()->WorldToScreen(planeCorners[i]);
            worstGeometry =
                std::max(worstGeometry,
                         Distance(Vec2{s.x, s.y}, OnScreen(pictureCorners[i], noteSize, pose)));
        }
        std::cout << "[ alignment ] " << c.name << ": the note covers " << seen.pixels
                  << " px; the plane's projected corners are off by " << worstGeometry
                  << " px; drawn, its centre is off by " << centre << " px, its corners by at most "
                  << worstCorner << " px, area ratio " << area << "\n";
        EXPECT_LT(worstGeometry, 0.01f) << c.name;
        // What the drawing adds: nearest-texel sampling of the enlarged camera picture and the
        // rasteriser's edge rule, a pixel or two.
        EXPECT_LT(centre, 2.0f) << c.name;
        EXPECT_LE(worstCorner, 3.0f) << c.name;
        EXPECT_NEAR(area, 1.0f, 0.015f) << c.name;

        // Each feature's holder sits on its element's centre in the picture; its padlock hovers
        // above it (a parallax of a few pixels when the note is tilted).
        Find("ModeButton").FindComponent<SwitchARMode>()->SwitchMode();
        RunFrames(1);
        const Bill& bill = *DataValuesBetweenScenes::instance().activeBill;
        float worstHolder = 0.0f;
        float worstPadlock = 0.0f;
        for (const auto& element : bill.elements) {
            if (!element->isFront) {
                continue;
            }
            const float scale = noteSize.x / static_cast<float>(bill.width);
            const Vec2 centreOnPicture{(element->coordX + 0.5f * element->width) * scale,
                                       noteSize.y -
                                           (element->coordY + 0.5f * element->height) * scale};
            const Vec2 expected = OnScreen(centreOnPicture, noteSize, pose);
            const std::string id = std::to_string(element->idElement);
            const auto screenOf = [](const platform::SceneObject& object) {
                const platform::Vec3 s =
                    platform::SceneCamera::Main()->WorldToScreen(object.WorldPosition());
                return Vec2{s.x, s.y};
            };
            worstHolder =
                std::max(worstHolder, Distance(screenOf(Find("Elemento_" + id)), expected));
            worstPadlock =
                std::max(worstPadlock, Distance(screenOf(Find("Candado_" + id)), expected));
        }
        std::cout << "[ alignment ] " << c.name << ": features off by at most " << worstHolder
                  << " px on the note, padlocks hovering up to " << worstPadlock << " px away\n";
        EXPECT_LT(worstHolder, 0.01f) << c.name;
        Find("ModeButton").FindComponent<SwitchARMode>()->SwitchMode();
        RunFrames(1);
    }
}

} // namespace
} // namespace artest
