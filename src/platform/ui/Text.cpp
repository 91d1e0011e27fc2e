/*
 * Sets a string into its placed rectangle, with the font size in screen pixels taken from how
 * large that rectangle appears. Draw() settles the colour, gets the size from PixelFontSize() and
 * passes both on with the corners, keeping the renderer's answer for DrewLastTime().
 */
#include "platform/ui/Text.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int ClampFontSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), kMinFontSize, kMaxFontSize);
}

} // namespace

int Text::PixelFontSize(Renderer& renderer, const UiPlacement& placement) const {
    const std::array<Vec2, 4> corners = placement.ScreenCorners();
    // Screen pixels per canvas unit, from the drawn height (or the world scale when flat).
    const float height = placement.rect.Height();
    const float drawnHeight = Distance(corners[0], corners[3]);
    const float drawnWidth = Distance(corners[0], corners[1]);
    float scale = 1.0f;
    if (height > 0.0f) {
        // A rectangle 50 units high drawn 100 pixels high gives 2, so size 14 becomes 28 before
        // clamping.
        scale = drawnHeight / height;
    } else {
        scale = placement.world.LocalToWorldDirection(Vec3::Up()).Length();
    }
    if (!bestFit) {
        return ClampFontSize(static_cast<float>(fontSize) * scale);
    }
    // The largest size that fits, by halving the range of candidate sizes.
    TextStyle style;
    style.bold = bold;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    // Ordering the two limits first keeps low from exceeding high even when the settings are
    // swapped.
    int low = ClampFontSize(static_cast<float>(std::min(bestFitMinSize, bestFitMaxSize)) * scale);
    int high = ClampFontSize(static_cast<float>(std::max(bestFitMinSize, bestFitMaxSize)) * scale);
    const auto fits = [&](int size) {
        style.fontSize = size;
        const Vec2 measured = renderer.MeasureText(text, style, drawnWidth);
        return measured.x <= drawnWidth + 0.5f && measured.y <= drawnHeight + 0.5f;
    };
    if (fits(high)) {
        return high;
    }
    while (low < high) {
        // Rounding up puts middle above low, so each step shrinks the range; with 10 and 11,
        // rounding down would try 10 forever once it fits. If nothing fits, the loop ends at the
        // lowest size, which is returned all the same.
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

void Text::Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const {
    const Color drawColor = DrawColor(groupAlpha);
    // Cleared before the early return, so an empty or fully transparent text does not keep an
    // older answer.
    drewLastTime = false;
    if (text.empty() || drawColor.a <= 0.0f) {
        return;
    }
    TextStyle style;
    style.fontSize = PixelFontSize(renderer, placement);
    style.bold = bold;
    style.color = drawColor;
    style.alignment = alignment;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.clipToRect = clipToRect;
    const std::array<Vec2, 4> corners = placement.ScreenCorners();
    drewLastTime =
        renderer.DrawText(text, style, QuadCorners{corners[0], corners[1], corners[2], corners[3]});
}

} // namespace platform
