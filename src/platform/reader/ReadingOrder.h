// How the reader orders a screen: elements with a manual position first (ascending), then the
// others top to bottom and, on the same line, left to right by where they are on screen.
#pragma once

#include "platform/math/Vec2.h"

#include <optional>
#include <vector>

namespace platform {

class AccessibleElement;

// The element's place on screen in pixels (top-left origin): the bounding box of its place
// object's rectangle; for a 3D object the main camera's view of its quad, or of its position (a
// box of no size). None for a 3D object when there is no camera.
struct ScreenPlace {
    Vec2 min;
    Vec2 max;
    Vec2 Center() const { return (min + max) * 0.5f; }
};
std::optional<ScreenPlace> ScreenPlaceOf(AccessibleElement& element);

// Sorts in reading order; elements that tie (and those without a place, which go after the
// placed ones) keep the order they came in.
void SortInReadingOrder(std::vector<AccessibleElement*>& elements);

} // namespace platform
