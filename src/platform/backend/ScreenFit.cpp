/*
 * Computes one uniform scale and a centring offset for a screen inside an output, and inverts them
 * to map output points back to screen pixels.
 */
#include "platform/backend/ScreenFit.h"

#include <algorithm>

namespace platform {

ScreenFit FitScreen(ScreenSize screen, ScreenSize output) {
    ScreenFit fit;
    fit.screen = {std::max(screen.width, 1), std::max(screen.height, 1)};
    const float width = static_cast<float>(std::max(output.width, 1));
    const float height = static_cast<float>(std::max(output.height, 1));
    // The tighter side decides: a 1000x2000 screen in a 1000x1000 output gets min(1, 0.5) = 0.5
    // and the origin (250, 0).
    fit.scale = std::min(width / static_cast<float>(fit.screen.width),
                         height / static_cast<float>(fit.screen.height));
    fit.origin = {(width - static_cast<float>(fit.screen.width) * fit.scale) * 0.5f,
                  (height - static_cast<float>(fit.screen.height) * fit.scale) * 0.5f};
    return fit;
}

// The far limit is size - 1, so on a 100 pixel wide screen a drag past the right edge reports x =
// 99.
Vec2 ScreenFit::ToScreenClamped(Vec2 output) const {
    const Vec2 point = (output - origin) / scale;
    return {std::clamp(point.x, 0.0f, static_cast<float>(screen.width) - 1.0f),
            std::clamp(point.y, 0.0f, static_cast<float>(screen.height) - 1.0f)};
}

std::optional<Vec2> ScreenFit::ToScreen(Vec2 output) const {
    const Vec2 point = (output - origin) / scale;
    if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(screen.width) ||
        point.y >= static_cast<float>(screen.height)) {
        return std::nullopt;
    }
    return point;
}

} // namespace platform
