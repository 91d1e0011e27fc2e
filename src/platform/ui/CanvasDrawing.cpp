#include "platform/ui/CanvasDrawing.h"

#include "platform/backend/Renderer.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTraversal.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

std::optional<PixelRect> ToPixels(const std::optional<ScreenBox>& box) {
    if (!box) {
        return std::nullopt;
    }
    const int left = static_cast<int>(std::floor(box->min.x));
    const int top = static_cast<int>(std::floor(box->min.y));
    const int right = static_cast<int>(std::ceil(box->max.x));
    const int bottom = static_cast<int>(std::ceil(box->max.y));
    return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

} // namespace

void DrawCanvas(const Canvas& canvas, Renderer& renderer) {
    const std::optional<PixelRect> outerClip = renderer.ClipRect();
    std::optional<PixelRect> clip = outerClip;
    WalkCanvas(canvas, [&](const UiVisit& visit) {
        const std::optional<PixelRect> wanted = visit.clip ? ToPixels(visit.clip) : outerClip;
        if (wanted != clip) {
            renderer.SetClipRect(wanted);
            clip = wanted;
        }
        // One broken graphic must not take the rest of the screen with it.
        try {
            visit.graphic.Draw(renderer, visit.alpha);
        } catch (...) {
            LogException("drawing " + visit.graphic.Object().Name(), std::current_exception());
        }
    });
    if (clip != outerClip) {
        renderer.SetClipRect(outerClip);
    }
}

void DrawCanvases(Renderer& renderer) {
    for (const Canvas* canvas : RootCanvasesInDrawOrder()) {
        DrawCanvas(*canvas, renderer);
    }
}

} // namespace platform
