/*
 * Feeds sequences of desktop key, drag and wheel controls to a synthetic camera and checks how the
 * note it shows has changed. Each row of the table holds a name, the controls to apply and a
 * condition on the camera afterwards. A row gets its own started camera, the controls go in order
 * through ApplyDesktopControl together with the screen size, and the condition is tested after one
 * more update.
 */
#include "app/SyntheticCameraControls.h"

#include "platform/ar/SyntheticCamera.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::DesktopControl;
using Kind = platform::DesktopControl::Kind;

// The three helpers fill the control by position: kind, key, drag distance, wheel steps, Shift,
// Ctrl. A change in the order of those fields has to be followed here.
DesktopControl Key(char key) {
    return {Kind::Key, key, {}, 0, false, false};
}
DesktopControl Drag(float dx, float dy, bool shift = false, bool ctrl = false) {
    return {Kind::RightDrag, 0, {dx, dy}, 0, shift, ctrl};
}
DesktopControl Wheel(float steps) {
    return {Kind::Wheel, 0, {}, steps, false, false};
}

// The condition takes the camera as const, so it can only look at the result, not alter it.
struct Case {
    const char* name;
    std::vector<DesktopControl> controls;
    std::function<bool(const platform::SyntheticCamera&)> holds;
};

TEST(SyntheticCameraControlsTest, KeysAndMouseMoveTheNote) {
    const std::filesystem::path notes =
        std::filesystem::path(FAJOVIA_TEST_RESOURCES_DIR) / "Textures" / "Bills";
    // The 640x480 picture covers a 1280x1920 screen: a screen pixel is a quarter frame pixel.
    const platform::ScreenSize screen{1280, 1920};
    // Expected amounts: a 40 pixel drag turns or tilts by 10 degrees, E turns by 5 a press and W
    // tilts by 5. The wheel and minus rows compare the width with 640 * 0.55 = 352 frame pixels,
    // leaving a margin of one pixel. Digits count from 1 and notes from 0, so '3' picks note 2.
    const std::vector<Case> cases = {
        {"digit picks the note", {Key('3')}, [](const auto& c) { return c.SelectedNote() == 2; }},
        {"F turns it over", {Key('f')}, [](const auto& c) { return !c.ShowingFront(); }},
        {"F twice shows the front again",
         {Key('f'), Key('f')},
         [](const auto& c) { return c.ShowingFront(); }},
        {"T shows a second note",
         {Key('t')},
         [](const auto& c) { return c.ShowingSecondNote() && c.VisibleTargets().size() == 2; }},
        {"drag moves it in frame pixels",
         {Drag(40, -20)},
         [](const auto& c) {
             // The centre starts at (320, 240). The drag of (40, -20) screen pixels is (10, -5) in
             // the frame, which gives (330, 235).
             const auto p = c.Placement();
             return std::abs(p.centre.x - 330) < 1e-6 && std::abs(p.centre.y - 235) < 1e-6;
         }},
        {"Ctrl drag turns it",
         {Drag(40, 0, false, true)},
         [](const auto& c) { return std::abs(c.Placement().rotation - 10) < 1e-6; }},
        {"Shift drag tilts it",
         {Drag(0, -40, true)},
         [](const auto& c) { return std::abs(c.Placement().tilt - 10) < 1e-6; }},
        {"E turns clockwise",
         {Key('e'), Key('e')},
         [](const auto& c) { return std::abs(c.Placement().rotation - 10) < 1e-6; }},
        {"W tilts",
         {Key('w')},
         [](const auto& c) { return std::abs(c.Placement().tilt - 5) < 1e-6; }},
        {"wheel brings it nearer",
         {Wheel(1)},
         [](const auto& c) { return c.Placement().width > 640 * 0.55 + 1; }},
        {"minus takes it farther",
         {Key('-')},
         [](const auto& c) { return c.Placement().width < 640 * 0.55 - 1; }},
        {"R puts it back",
         {Key('e'), Key('w'), Drag(80, 80), Key('r')},
         [](const auto& c) {
             // The keys and the drag before it have changed turn, tilt and centre, so all three
             // must come back. The width is not part of this check.
             const auto p = c.Placement();
             return p.rotation == 0 && p.tilt == 0 && p.centre == cv::Point2d(320, 240);
         }},
        {"other keys change nothing",
         {Key('z'), Key('0')},
         [](const auto& c) {
             // '0' is a digit but picks no note: the selection stays at the first one, index 0.
             const auto p = c.Placement();
             return c.SelectedNote() == 0 && c.ShowingFront() && p.rotation == 0 && p.tilt == 0;
         }},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a turn or drag from one row cannot carry over into the next.
        platform::SyntheticCamera camera(notes);
        ASSERT_TRUE(camera.Start());
        camera.Update();
        for (const DesktopControl& control : c.controls) {
            ApplyDesktopControl(camera, control, screen);
        }
        // Updated again so that the condition, which may ask for the visible targets, sees the
        // state after the controls.
        camera.Update();
        EXPECT_TRUE(c.holds(camera)) << c.name;
    }
}

} // namespace
