// Clips the UI below it (not its own object's graphics) to its rectangle as seen on the screen:
// the rectangle's bounding box, exact for unrotated layouts. Presses outside it miss what it
// hides.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class RectMask : public Component {};

} // namespace platform
