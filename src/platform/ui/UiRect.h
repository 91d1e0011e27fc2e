// The rectangle of a UI object, placed in its parent's rectangle by anchors (fractions of the
// parent), a pivot (fraction of itself), an anchored position and a size delta, or equivalently
// by the offsets of its corners from the anchors. The object's own rotation and scale apply on
// top, about the pivot.
//
// The anchored position is the truth: the object's local position (x, y) is derived from it and
// the parent's rectangle, so a child keeps its place relative to its anchors when the parent is
// resized. Moving the object directly (SetLocalPosition) moves its anchored position by the same
// amount. Local z is left alone. Without a parent rectangle the parent counts as a zero-sized
// rectangle at its origin, so the anchored position is the local position.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <array>

namespace platform {

class Canvas;
class SceneObject;

// A rectangle in a UI object's own space, relative to its pivot, y upward.
struct LocalRect {
    Vec2 min;
    Vec2 max;
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool operator==(const LocalRect&) const = default;
};

class UiRect : public Component {
public:
    UiRect();

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    // Each of these keeps the anchored position and size delta (so the rectangle moves).
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);

    // The pivot's distance from the anchors' reference point.
    Vec2 PivotOffset() const;
    void SetPivotOffset(Vec2 value);
    // The size minus the distance between the anchors (the size itself for joined anchors).
    Vec2 SizeOverAnchors() const { return sizeDelta; }
    void SetSizeOverAnchors(Vec2 value);

    // The lower-left corner's distance from the lower-left anchor, and the upper-right corner's
    // from the upper-right anchor. Setting one moves that corner only.
    Vec2 LowerCornerOffset() const;
    Vec2 UpperCornerOffset() const;
    void SetLowerCornerOffset(Vec2 value);
    void SetUpperCornerOffset(Vec2 value);

    // The rectangle in its own space (relative to the pivot) and its size.
    LocalRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    float Width() const { return Rect().Width(); }
    float Height() const { return Rect().Height(); }
    // Sets the size delta so that the rectangle gets this width (axis 0) or height (axis 1)
    // with the current anchors.
    void SetSizeAlong(int axis, float size);

    // The corners in world space (canvas space for a screen canvas: pixels, origin at the
    // bottom-left, y up), in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    // The corners in screen pixels (origin at the top-left, y down), in the order top-left,
    // top-right, bottom-right, bottom-left: the order drawing takes.
    std::array<Vec2, 4> ScreenCorners() const;
    // Any rectangle of its own space mapped to the screen the same way.
    std::array<Vec2, 4> ScreenCornersOf(const LocalRect& rect) const;
    // Whether the screen point (top-left origin) lies inside the rectangle as drawn.
    bool ContainsScreenPoint(Vec2 point) const;

    // The nearest rectangle above this one, or null.
    UiRect* ParentRect() const;

    // Brings the object's local position up to date with the anchored position and the parent's
    // rectangle; every read and write does it, so callers rarely need to.
    void Sync() const;

    // One step of the same for walks that go down the hierarchy: `parent` is the parent's
    // rectangle, already up to date, and `rootCanvas` the canvas on this object when it is a
    // root canvas. Returns this rectangle.
    LocalRect SyncWithParent(const LocalRect& parent, const Canvas* rootCanvas) const;

private:
    friend class Canvas;

    // Syncs the rectangles above, then this one; returns its rectangle.
    LocalRect SyncUp() const;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    mutable Vec2 pivotOffset;
    // The local position last written, to notice direct moves of the object.
    mutable Vec2 writtenLocal;
};

// The object's rectangle, added with defaults when it has none.
UiRect& EnsureUiRect(SceneObject& object);

// Whether a point lies inside a convex quad given by its corners in either winding order.
bool QuadContains(const std::array<Vec2, 4>& corners, Vec2 point);

// Screen pixels (top-left origin) and world space of a screen canvas (bottom-left origin).
Vec2 ScreenToCanvasWorld(Vec2 screenPoint);
Vec2 CanvasWorldToScreen(Vec2 worldPoint);

// The corners of `rect` (in the space `world` maps to canvas space) in screen pixels for a
// screen `screenHeight` pixels high: top-left, top-right, bottom-right, bottom-left.
std::array<Vec2, 4> ScreenCornersOf(const Mat4& world, const LocalRect& rect, float screenHeight);

} // namespace platform
