/*
 * Turns the safe area into anchors and records what it used, so the late step can tell a change.
 */
#include "platform/ui/SafeAreaFitter.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace platform {

void SafeAreaFitter::Apply() {
    const Vec2 screen = CurrentScreenSize();
    const ScreenArea area = CurrentSafeArea();
    UiRect& rect = EnsureUiRect(Object());
    // On a screen 2000 high, a safe area from 100 to 1900 gives vertical anchors 0.05 and 0.95.
    rect.SetAnchors({area.min.x / screen.x, area.min.y / screen.y},
                    {area.max.x / screen.x, area.max.y / screen.y});
    rect.SetLowerCornerOffset(Vec2::Zero());
    rect.SetUpperCornerOffset(Vec2::Zero());
    appliedArea = area;
    appliedScreen = screen;
}

void SafeAreaFitter::OnLateFrame() {
    if (CurrentSafeArea() != appliedArea || CurrentScreenSize() != appliedScreen) {
        Apply();
    }
}

} // namespace platform
