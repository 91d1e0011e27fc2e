/*
 * Turns one desktop input at a time into placement calls on the synthetic camera. Keys apply fixed
 * steps, right drags are scaled by the distance moved, and the wheel zooms by one step. No state
 * is kept here between calls; whatever lasts is held by the camera passed in.
 */
#include "app/SyntheticCameraControls.h"

#include "platform/ar/SyntheticCamera.h"

#include <algorithm>

namespace {

constexpr double turnStep = 5.0;     // degrees a key press turns or tilts
constexpr double dragDegrees = 0.25; // degrees a screen pixel of drag turns or tilts
// A factor, not a sum: the opposite direction uses 1 / 1.1, so one step in and one step out
// multiply to 1.
constexpr double zoomStep = 1.1;

// Frame pixels a screen pixel stands for: the picture covers the screen, cut on one side.
double FramePixelsPerScreenPixel(const platform::SyntheticCamera& camera,
                                 platform::ScreenSize screen) {
    const auto frame = camera.LatestFrame();
    // Without a frame or with an empty screen there is no ratio to take; 1 lets a drag still act
    // and avoids dividing by zero.
    if (!frame || screen.width <= 0 || screen.height <= 0) {
        return 1.0;
    }
    // The smaller ratio belongs to the side that fits exactly; the other side is cut. A 1280 x 720
    // frame on a 1000 x 1000 screen gives min(1.28, 0.72) = 0.72, so a 100-pixel drag becomes 72
    // frame pixels.
    return std::min(static_cast<double>(frame->width) / screen.width,
                    static_cast<double>(frame->height) / screen.height);
}

void ApplyKey(platform::SyntheticCamera& camera, char key) {
    if (key >= '1' && key <= '9') {
        // The index is zero-based: '1' gives 0 and '6' gives 5.
        camera.SelectNote(key - '1');
        return;
    }
    // Letters match in lower case only; a key without a case changes nothing.
    switch (key) {
    case 'f':
        camera.FlipSide();
        break;
    case 't':
        camera.ToggleSecondNote();
        break;
    case 'r':
        camera.ResetPlacement();
        break;
    case 'q':
        camera.Turn(-turnStep);
        break;
    case 'e':
        camera.Turn(turnStep);
        break;
    case 'w':
        camera.Tilt(turnStep, 0);
        break;
    case 's':
        camera.Tilt(-turnStep, 0);
        break;
    case 'a':
        camera.Tilt(0, -turnStep);
        break;
    case 'd':
        camera.Tilt(0, turnStep);
        break;
    case '+':
        camera.Zoom(zoomStep);
        break;
    case '-':
        camera.Zoom(1.0 / zoomStep);
        break;
    default:
        break;
    }
}

} // namespace

void ApplyDesktopControl(platform::SyntheticCamera& camera, const platform::DesktopControl& control,
                         platform::ScreenSize screen) {
    using Kind = platform::DesktopControl::Kind;
    switch (control.kind) {
    case Kind::Key:
        ApplyKey(camera, control.key);
        break;
    case Kind::RightDrag:
        // Shift is tested before Ctrl, so a drag with both held tilts.
        if (control.shift) {
            // Dragging up lifts the near edge: the top goes away.
            camera.Tilt(-control.movement.y * dragDegrees, control.movement.x * dragDegrees);
        } else if (control.ctrl) {
            // At 0.25 degrees a pixel, a 40-pixel drag to the right passes 10 degrees.
            camera.Turn(control.movement.x * dragDegrees);
        } else {
            const double scale = FramePixelsPerScreenPixel(camera, screen);
            camera.Move(control.movement.x * scale, control.movement.y * scale);
        }
        break;
    case Kind::Wheel:
        // Only the sign counts: a wheel value of 3 zooms by one step, just as 1 does.
        camera.Zoom(control.wheel > 0 ? zoomStep : 1.0 / zoomStep);
        break;
    }
}
