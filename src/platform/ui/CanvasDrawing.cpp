/*
 * Draws the root canvases through the same walk that lays them out, keeping the renderer's clip in
 * step with the mask of each graphic. DrawCanvas changes the clip only when the wanted one differs
 * and finally puts back the one it found. LayOutCanvases runs the walk with an empty visitor,
 * purely for its effect on the rectangles.
 */
#include "platform/ui/CanvasDrawing.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTraversal.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// The mask's box in whole pixels, inside the clip the canvas was drawn with.
std::optional<PixelRect> ClipFor(const std::optional<ScreenBox>& box,
                                 const std::optional<PixelRect>& outer) {
    if (!box) {
        return outer;
    }
    // Rounds outward so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21.
    int left = static_cast<int>(std::floor(box->min.x));
    int top = static_cast<int>(std::floor(box->min.y));
    int right = static_cast<int>(std::ceil(box->max.x));
    int bottom = static_cast<int>(std::ceil(box->max.y));
    if (outer) {
        left = std::max(left, outer->x);
        top = std::max(top, outer->y);
        right = std::min(right, outer->x + outer->width);
        bottom = std::min(bottom, outer->y + outer->height);
    }
    // Boxes that do not meet would give a negative size, such as left 50 and right 30; this
    // becomes width 0. Such an empty rectangle differs from no value, which means no clipping.
    return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

} // namespace

void DrawCanvas(const Canvas& canvas, Renderer& renderer) {
    const std::optional<PixelRect> outerClip = renderer.ClipRect();
    std::optional<PixelRect> clip = outerClip;
    WalkCanvas(canvas, [&](const UiVisit& visit) {
        // Starts from the outer clip, not the last one set, so one graphic's mask does not narrow
        // the next graphic's.
        const std::optional<PixelRect> wanted = ClipFor(visit.clip, outerClip);
        if (wanted != clip) {
            renderer.SetClipRect(wanted);
            clip = wanted;
        }
        // One broken graphic must not take the rest of the screen with it.
        try {
            visit.graphic.Draw(renderer, visit.placement, visit.alpha);
        } catch (...) {
            LogException("drawing " + visit.graphic.Object().Name(), std::current_exception());
        }
    });
    // The next canvas reads its outer clip from the renderer, so a mask left set here would cut it
    // too.
    if (clip != outerClip) {
        renderer.SetClipRect(outerClip);
    }
}

void DrawCanvases(Renderer& renderer) {
    for (const Canvas* canvas : RootCanvasesInDrawOrder()) {
        DrawCanvas(*canvas, renderer);
    }
}

void LayOutCanvases() {
    for (const Canvas* canvas : RootCanvasesInDrawOrder()) {
        WalkCanvas(*canvas, [](const UiVisit&) {});
    }
}

} // namespace platform
