/*
 * Finds the graphics under a screen point by walking canvases and testing each visited graphic.
 * Hits gather in one list, front canvas first, so the first entry is the topmost graphic.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTraversal.h"

#include <algorithm>

namespace platform {

namespace {

// Appends the canvas's hits, front first.
void CollectHits(const Canvas& canvas, Vec2 point, std::vector<UiHit>& hits) {
    // Hits of canvases further in front may already be in the list; only those added from here on
    // are reversed below.
    const std::size_t first = hits.size();
    const int sortOrder = canvas.RootCanvas().sortOrder;
    WalkCanvas(canvas, [&](const UiVisit& visit) {
        if (!visit.graphic.raycastTarget || !visit.blocksPointer) {
            return;
        }
        if (visit.clip && !visit.clip->Contains(point)) {
            return;
        }
        // The corners are those of the placed rectangle, so a rotated graphic is hit only inside
        // its turned outline.
        if (!QuadContains(visit.placement.ScreenCorners(), point)) {
            return;
        }
        SceneObject& object = visit.graphic.Object();
        hits.push_back(UiHit{&object, object.Tag(), visit.depth, sortOrder});
    });
    // The walk goes from back to front, so hits at depths 0, 3 and 7 end up as 7, 3, 0.
    std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
}

} // namespace

std::vector<UiHit> RaycastCanvas(const Canvas& canvas, Vec2 screenPoint) {
    std::vector<UiHit> hits;
    CollectHits(canvas, screenPoint, hits);
    return hits;
}

std::vector<UiHit> RaycastUI(Vec2 screenPoint) {
    std::vector<UiHit> hits;
    const std::vector<const Canvas*> canvases = RootCanvasesInDrawOrder();
    // The canvas drawn last is in front.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        CollectHits(**it, screenPoint, hits);
    }
    return hits;
}

bool PointerHitsUi(Vec2 screenPoint) {
    return !RaycastUI(screenPoint).empty();
}

} // namespace platform
