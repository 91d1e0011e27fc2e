// The frame drawn around the element that has the screen reader's focus, over everything else:
// the program's drawing calls it after the scene and its canvases.
#pragma once

#include "platform/math/Color.h"

namespace platform {

class Renderer;

struct FocusFrameStyle {
    Color color = Color::FromBytes(255, 196, 0);
    // Line width, and the gap between the element and the line, in pixels.
    float thickness = 4.0f;
    float margin = 4.0f;
    // The side of the square drawn around an element that has only a point on screen.
    float pointSize = 48.0f;
};

// Draws the frame while the ScreenReader service is on and its focused element is shown; draws
// nothing otherwise.
void DrawFocusFrame(Renderer& renderer, const FocusFrameStyle& style = {});

} // namespace platform
