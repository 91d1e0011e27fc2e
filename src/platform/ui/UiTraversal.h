// Walks a canvas's UI in drawing order (parents before children, earlier siblings first),
// through active objects only, carrying what the hierarchy adds to each graphic: the group alpha,
// whether ray casts may hit it, the clip of the rect masks above it, and its placement. Each
// rectangle is brought up to date once on the way down, from its parent's, so a walk costs one
// step per object. Drawing and UI ray casts share it, so what is hit is what is drawn.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/ui/Graphic.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Canvas;

// An axis-aligned box in screen pixels (top-left origin).
struct ScreenBox {
    Vec2 min;
    Vec2 max;
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
};

// The smallest box holding all four corners.
ScreenBox BoundsOf(const std::array<Vec2, 4>& corners);

struct UiVisit {
    const Graphic& graphic;
    const UiPlacement& placement;
    float alpha;
    bool blocksPointer;
    std::optional<ScreenBox> clip;
    // Position in the drawing order of its canvas, from 0.
    int depth;
};

void WalkCanvas(const Canvas& canvas, const std::function<void(const UiVisit&)>& visit);

// The enabled root canvases of the running engine's scenes, in the order they draw.
std::vector<const Canvas*> RootCanvasesInDrawOrder();

} // namespace platform
