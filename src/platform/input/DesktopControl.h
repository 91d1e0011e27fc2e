// What a desktop's keyboard and mouse give besides the touches the app reads: a key pressed
// (letters, digits, + and -), a drag with the right mouse button, the wheel. Only tools of the
// desktop window listen to them (the synthetic camera's note is moved with them).
#pragma once

#include "platform/math/Vec2.h"

namespace platform {

struct DesktopControl {
    enum class Kind { Key, RightDrag, Wheel };
    Kind kind = Kind::Key;
    // Key: the lower-case letter, the digit, or '+' / '-'.
    char key = 0;
    // RightDrag: screen pixels moved since the previous report.
    Vec2 movement;
    // Wheel: steps away from the user (positive) or towards them.
    float wheel = 0;
    bool shift = false;
    bool ctrl = false;
};

} // namespace platform
