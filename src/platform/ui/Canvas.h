// The root of a screen UI: lays its rectangle over the whole screen and scales its content from
// a reference resolution, so that layouts made for one phone fit others. Canvases draw after the
// 3D scene, lower sort orders first. A canvas below another canvas is laid out and drawn as part
// of the outer one; only root canvases drive their rectangle and sort.
//
// Scaling blends matching the width and matching the height: with w and h the screen's size
// over the reference size, the scale factor is 2^((1 - m) log2 w + m log2 h) for the match m.
// The default m = 0.5 keeps a portrait phone layout usable on tall phones (which would crowd
// when matching the width) and on tablets (which would overflow when matching the height).
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec2.h"

namespace platform {

class UiRect;

class Canvas : public Component {
public:
    static constexpr Vec2 defaultReferenceResolution{1080.0f, 1920.0f};

    // Root canvases draw in increasing order; equal orders keep the scene's order.
    int sortOrder = 0;
    Vec2 referenceResolution = defaultReferenceResolution;
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.5f;

    static float ScaleFactorFor(Vec2 screenSize, Vec2 reference, float match);

    // For the current screen size.
    float ScaleFactor() const;
    // The canvas's size in its own units (the screen size over the scale factor).
    Vec2 Size() const;
    // The screen size in pixels that the canvas covers.
    Vec2 PixelSize() const;

    // No canvas above it.
    bool IsRootCanvas() const;
    // The outermost canvas at or above this one.
    const Canvas& RootCanvas() const;
    UiRect& Rect() const;

private:
    friend class UiRect;
    // Lays the rectangle over the screen; only for a root canvas.
    void DriveRect(UiRect& rect) const;
};

} // namespace platform
