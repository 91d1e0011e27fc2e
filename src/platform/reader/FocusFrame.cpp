/*
 * Draws four bars around the focused element, leaving the element itself uncovered. The element
 * comes from the reader and its box from ScreenPlaceOf on each call, so the frame follows movement
 * and keeps no state.
 */
#include "platform/reader/FocusFrame.h"

#include "platform/core/Services.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ReadingOrder.h"
#include "platform/reader/ScreenReader.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

void Bar(Renderer& renderer, Vec2 min, Vec2 max, const Color& color) {
    renderer.DrawQuad(nullptr, {Vec2{min.x, min.y}, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}},
                      UvRect{}, color);
}

} // namespace

void DrawFocusFrame(Renderer& renderer, const FocusFrameStyle& style) {
    ScreenReader* reader = Services::TryGet<ScreenReader>();
    if (reader == nullptr || !reader->IsEnabled()) {
        return;
    }
    AccessibleElement* element = reader->FocusedElement();
    if (element == nullptr || !element->IsEnabledInTree() ||
        !element->PlaceObject().IsActiveInTree()) {
        return;
    }
    std::optional<ScreenPlace> place = ScreenPlaceOf(*element);
    if (!place) {
        return;
    }
    // Only a box under one pixel both ways counts as a point; a long thin one keeps its shape.
    // With pointSize 48, a point at (300, 200) becomes (276, 176) to (324, 224).
    if (place->max.x - place->min.x < 1.0f && place->max.y - place->min.y < 1.0f) {
        const Vec2 half{style.pointSize * 0.5f, style.pointSize * 0.5f};
        place = ScreenPlace{place->Center() - half, place->Center() + half};
    }
    // An element from (100, 50) to (200, 80) with margin and thickness 4 gives an inner edge (96,
    // 46) to (204, 84) and an outer edge (92, 42) to (208, 88).
    const Vec2 inner0 = place->min - Vec2{style.margin, style.margin};
    const Vec2 inner1 = place->max + Vec2{style.margin, style.margin};
    const Vec2 outer0 = inner0 - Vec2{style.thickness, style.thickness};
    const Vec2 outer1 = inner1 + Vec2{style.thickness, style.thickness};
    // Top and bottom span the whole width; the sides fill in between.
    Bar(renderer, outer0, {outer1.x, inner0.y}, style.color);
    Bar(renderer, {outer0.x, inner1.y}, outer1, style.color);
    Bar(renderer, {outer0.x, inner0.y}, {inner0.x, inner1.y}, style.color);
    Bar(renderer, {inner1.x, inner0.y}, {outer1.x, inner1.y}, style.color);
}

} // namespace platform
