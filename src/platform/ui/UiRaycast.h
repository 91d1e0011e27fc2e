// UI ray casts: which graphics lie under a screen point, front to back. A graphic is hit when it
// is drawn there (active, enabled, inside its rectangle and the masks above it), is a ray cast
// target, and no canvas group above lets ray casts through; its alpha does not matter.
#pragma once

#include "platform/math/Vec2.h"

#include <string>
#include <vector>

namespace platform {

class Canvas;
class SceneObject;

struct UiHit {
    // Valid for the rest of the frame.
    SceneObject* object = nullptr;
    std::string tag;
    // Position in its canvas's drawing order: higher draws later, on top.
    int depth = 0;
    int sortOrder = 0;
};

// Screen points are pixels from the top-left corner.
std::vector<UiHit> RaycastUI(Vec2 screenPoint);
// Only the graphics of one canvas (and the canvases inside it).
std::vector<UiHit> RaycastCanvas(const Canvas& canvas, Vec2 screenPoint);
bool PointerHitsUi(Vec2 screenPoint);

} // namespace platform
