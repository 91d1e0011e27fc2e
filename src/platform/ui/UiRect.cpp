/*
 * Lays out a UI object's rectangle inside its parent's and maps it to world and screen corners.
 * SyncUp() climbs to the top rectangle or root canvas, then SyncWithParent() runs level by level
 * on the way back down: it takes in direct moves of the object, writes the derived local position
 * and returns the rectangle. Setters sync before they change a value, so a pending move is taken
 * in first, and those that affect the position sync again afterwards.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

// Twice the signed area of the triangle (a, b, p): which side of a→b the point p lies on.
float Side(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

// The present position is recorded as already written, so the first sync does not mistake it for a
// direct move and add it to `pivotOffset`.
UiRect::UiRect() {
    const Vec3 local = Object().LocalPosition();
    writtenLocal = {local.x, local.y};
}

// Looks at the direct parent only. With null, the caller lays the object out against a zero-sized
// rectangle.
UiRect* UiRect::ParentRect() const {
    SceneObject* parent = Object().Parent();
    if (!parent) {
        return nullptr;
    }
    if (UiRect* rect = parent->FindComponent<UiRect>()) {
        return rect;
    }
    // A canvas always has a rectangle, even before anything asked for it.
    return parent->FindComponent<Canvas>() ? &EnsureUiRect(*parent) : nullptr;
}

LocalRect UiRect::SyncUp() const {
    const Canvas* canvas = Object().FindComponent<Canvas>();
    const Canvas* rootCanvas = canvas && canvas->IsRootCanvas() ? canvas : nullptr;
    // A root canvas takes no rectangle from above, which also ends the climb.
    const UiRect* parentRect = rootCanvas ? nullptr : ParentRect();
    return SyncWithParent(parentRect ? parentRect->SyncUp() : LocalRect{}, rootCanvas);
}

LocalRect UiRect::SyncWithParent(const LocalRect& parent, const Canvas* rootCanvas) const {
    SceneObject& object = Object();
    const Vec3 local = object.LocalPosition();
    // A difference from the last written position is a move made from outside: written (10, 0) and
    // found (15, 0) adds 5 to the offset's x.
    if (local.x != writtenLocal.x || local.y != writtenLocal.y) {
        pivotOffset += Vec2{local.x, local.y} - writtenLocal;
    }
    // Has to come before the sums below, since they read the fields of the rectangle being driven.
    if (rootCanvas) {
        rootCanvas->DriveRect(const_cast<UiRect&>(*this));
    }
    const Vec2 parentSize = parent.Size();
    // The reference lies between the anchors at the pivot's fraction: a parent 200 wide with min.x
    // -100, anchors 0 to 1 and pivot 0.25 gives -100 + 200 * 0.25 = -50.
    const Vec2 reference =
        parent.min + Scale(parentSize, anchorMin + Scale(pivot, anchorMax - anchorMin));
    const Vec2 target = reference + pivotOffset;
    if (target.x != local.x || target.y != local.y) {
        object.SetLocalPosition({target.x, target.y, local.z});
    }
    // Recorded even when nothing was written: after a direct move the target can equal the
    // position found, and a stale record would add that move again at the next sync.
    writtenLocal = target;

    // Anchors 0 to 1 in a 200-wide parent with a size delta of -20 give 180; with pivot 0.5 the
    // rectangle then runs from -90 to 90.
    const Vec2 size = Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    const Vec2 min = -Scale(pivot, size);
    return {min, min + size};
}

void UiRect::Sync() const {
    SyncUp();
}

void UiRect::SetAnchorMin(Vec2 value) {
    SetAnchors(value, anchorMax);
}

void UiRect::SetAnchorMax(Vec2 value) {
    SetAnchors(anchorMin, value);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    SyncUp();
    anchorMin = min;
    anchorMax = max;
    SyncUp();
}

void UiRect::SetPivot(Vec2 value) {
    SyncUp();
    pivot = value;
    SyncUp();
}

Vec2 UiRect::PivotOffset() const {
    SyncUp();
    return pivotOffset;
}

void UiRect::SetPivotOffset(Vec2 value) {
    // Without this sync a pending direct move would be added on top of the new value.
    SyncUp();
    pivotOffset = value;
    SyncUp();
}

void UiRect::SetSizeOverAnchors(Vec2 value) {
    SyncUp();
    // No second sync is needed, as the object's own local position does not depend on its size
    // delta.
    sizeDelta = value;
}

Vec2 UiRect::LowerCornerOffset() const {
    SyncUp();
    return pivotOffset - Scale(sizeDelta, pivot);
}

Vec2 UiRect::UpperCornerOffset() const {
    SyncUp();
    return pivotOffset + Scale(sizeDelta, Vec2::One() - pivot);
}

void UiRect::SetLowerCornerOffset(Vec2 value) {
    const Vec2 change = value - LowerCornerOffset();
    // With pivot 0.5 and a change of 10, the size loses 10 and the pivot moves by 5, so the upper
    // corner stays: 5 - 10 * 0.5 = 0.
    sizeDelta -= change;
    pivotOffset += Scale(change, Vec2::One() - pivot);
    SyncUp();
}

void UiRect::SetUpperCornerOffset(Vec2 value) {
    const Vec2 change = value - UpperCornerOffset();
    sizeDelta += change;
    pivotOffset += Scale(change, pivot);
    SyncUp();
}

LocalRect UiRect::Rect() const {
    return SyncUp();
}

void UiRect::SetSizeAlong(int axis, float size) {
    const UiRect* parentRect = ParentRect();
    const Vec2 parentSize = parentRect ? parentRect->Size() : Vec2{};
    const Vec2 span = Scale(parentSize, anchorMax - anchorMin);
    SyncUp();
    if (axis == 0) {
        // A width of 150 over anchors that span 200 stores -50.
        sizeDelta.x = size - span.x;
    } else {
        sizeDelta.y = size - span.y;
    }
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const LocalRect rect = SyncUp();
    const Mat4 world = Object().WorldMatrix();
    return {world.LocalToWorldPoint({rect.min.x, rect.min.y, 0.0f}),
            world.LocalToWorldPoint({rect.min.x, rect.max.y, 0.0f}),
            world.LocalToWorldPoint({rect.max.x, rect.max.y, 0.0f}),
            world.LocalToWorldPoint({rect.max.x, rect.min.y, 0.0f})};
}

std::array<Vec2, 4> UiRect::ScreenCorners() const {
    return ScreenCornersOf(SyncUp());
}

std::array<Vec2, 4> UiRect::ScreenCornersOf(const LocalRect& rect) const {
    // Brings the object's position up to date before its world matrix is read, whatever rectangle
    // was passed in.
    SyncUp();
    return platform::ScreenCornersOf(Object().WorldMatrix(), rect, CurrentScreenSize().y);
}

std::array<Vec2, 4> ScreenCornersOf(const Mat4& world, const LocalRect& rect, float screenHeight) {
    const auto toScreen = [&](float x, float y) {
        const Vec3 p = world.LocalToWorldPoint({x, y, 0.0f});
        // Canvas y grows upward and screen y downward: on a screen 1080 high, y 1000 becomes 80.
        return Vec2{p.x, screenHeight - p.y};
    };
    return {toScreen(rect.min.x, rect.max.y), toScreen(rect.max.x, rect.max.y),
            toScreen(rect.max.x, rect.min.y), toScreen(rect.min.x, rect.min.y)};
}

bool UiRect::ContainsScreenPoint(Vec2 point) const {
    return QuadContains(ScreenCorners(), point);
}

// A point is inside when no two edges see it on opposite sides, which works for either winding
// order. A side of zero counts for neither, so points on the outline are inside.
bool QuadContains(const std::array<Vec2, 4>& corners, Vec2 point) {
    bool anyPositive = false;
    bool anyNegative = false;
    float area = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        const float side = Side(a, b, point);
        anyPositive = anyPositive || side > 0.0f;
        anyNegative = anyNegative || side < 0.0f;
        area += a.x * b.y - b.x * a.y;
    }
    // A rectangle squashed to a line or a point covers nothing.
    return area != 0.0f && !(anyPositive && anyNegative);
}

UiRect& EnsureUiRect(SceneObject& object) {
    if (UiRect* rect = object.FindComponent<UiRect>()) {
        return *rect;
    }
    return object.Attach<UiRect>();
}

Vec2 ScreenToCanvasWorld(Vec2 screenPoint) {
    return {screenPoint.x, CurrentScreenSize().y - screenPoint.y};
}

Vec2 CanvasWorldToScreen(Vec2 worldPoint) {
    return {worldPoint.x, CurrentScreenSize().y - worldPoint.y};
}

} // namespace platform
