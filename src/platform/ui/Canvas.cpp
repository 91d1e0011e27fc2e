/*
 * Derives a canvas's scale from the screen and reference sizes and lays a root canvas's rectangle
 * over the screen with it. Sizes and scale are computed anew on each call, so a changed screen
 * size needs no notification.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/SceneObject.h"
#include "platform/math/MathUtil.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/UiRect.h"

#include <cmath>

namespace platform {

float Canvas::ScaleFactorFor(Vec2 screenSize, Vec2 reference, float match) {
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || reference.x <= 0.0f ||
        reference.y <= 0.0f) {
        return 1.0f;
    }
    const float m = Clamp01(match);
    // A 2160 by 1920 screen over a 1080 by 1920 reference gives logarithms 1 and 0; a match of 0.5
    // blends them to 0.5, a scale of about 1.41.
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    return std::exp2(Lerp(logWidth, logHeight, m));
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor(PixelSize(), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::Size() const {
    return PixelSize() / ScaleFactor();
}

Vec2 Canvas::PixelSize() const {
    return CurrentScreenSize();
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Object().Parent();
    return parent == nullptr || parent->FindComponentAbove<Canvas>(true) == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent()) {
        if (const Canvas* canvas = o->FindComponent<Canvas>()) {
            // Overwritten on the way up without stopping, so the outermost canvas wins.
            root = canvas;
        }
    }
    return *root;
}

UiRect& Canvas::Rect() const {
    return EnsureUiRect(Object());
}

void Canvas::DriveRect(UiRect& rect) const {
    const Vec2 pixels = PixelSize();
    const float scale = ScaleFactor();
    rect.anchorMin = Vec2::Zero();
    rect.anchorMax = Vec2::Zero();
    rect.pivot = {0.5f, 0.5f};
    // The size is in canvas units and the object's scale brings it back to pixels: 1080 pixels at
    // scale 2 are 540 units. With joined anchors the delta is the size itself, and the offset, in
    // pixels, puts the pivot at mid-screen.
    rect.sizeDelta = pixels / scale;
    rect.pivotOffset = pixels * 0.5f;
    SceneObject& object = Object();
    object.SetLocalRotation(Quat::Identity());
    object.SetLocalScale({scale, scale, scale});
}

} // namespace platform
