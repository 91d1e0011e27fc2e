// The window's keys and mouse on the synthetic camera's note, so that AR can be tried on a
// desktop: which note and side lies on the table, a second note beside it, and where it lies.
#pragma once

#include "platform/input/DesktopControl.h"
#include "platform/input/Input.h"

#include <string_view>

namespace platform {
class SyntheticCamera;
}

// 1-6 pick the note (20 to 1000), F turns it over, T shows a second note beside it, a right drag
// moves it (with Shift: tilts it, with Ctrl: turns it), Q/E turn it, W/S and A/D tilt it, the
// wheel or +/- bring it nearer or farther, R puts it back in the middle facing the camera.
// `screen` is the size of the screen the camera picture covers.
void ApplyDesktopControl(platform::SyntheticCamera& camera, const platform::DesktopControl& control,
                         platform::ScreenSize screen);

// The same, for the terminal.
inline constexpr std::string_view syntheticCameraHelp =
    "synthetic camera: 1-6 note, F other side, T second note, right drag move (Shift tilt, "
    "Ctrl turn), Q/E turn, W/S A/D tilt, wheel or +/- nearer/farther, R reset";
