#include "platform/ui/SafeAreaFitter.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void SafeAreaFitter::Apply() {
    const Vec2 screen = CurrentScreenSize();
    const ScreenArea area = CurrentSafeArea();
    RectTransform& rect = EnsureRectTransform(Object());
    rect.SetAnchors({area.min.x / screen.x, area.min.y / screen.y},
                    {area.max.x / screen.x, area.max.y / screen.y});
    rect.SetOffsetMin(Vec2::Zero());
    rect.SetOffsetMax(Vec2::Zero());
    appliedArea = area;
    appliedScreen = screen;
}

void SafeAreaFitter::OnLateFrame() {
    if (CurrentSafeArea() != appliedArea || CurrentScreenSize() != appliedScreen) {
        Apply();
    }
}

} // namespace platform
