// Keeps a canvas's child "SafeArea" inside the screen's safe area and tells listeners when the
// screen turns or changes size. The records of the last orientation, size and safe area are
// process-wide; the first live instance watches for changes and applies them to all.
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <vector>

enum class ScreenOrientation { Portrait, LandscapeLeft };

class CanvasHelper : public platform::Component {
public:
    // --- Process-wide part.
    static inline platform::CallbackList<> onOrientationChange;
    static inline platform::CallbackList<> onResolutionChange;
    static inline bool IsLandscape = false;

    // The size of the first live instance's rectangle (zero without one).
    static platform::Vec2 GetCanvasSize();
    // The size of the first "SafeArea" rectangle among the live instances, else GetCanvasSize().
    static platform::Vec2 GetSafeAreaSize();
    // Forgets the records and the listeners (a fresh process, for tests).
    static void ResetForTests();

    // --- Per canvas.
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::UiRect> rectTransform;
    platform::Ref<platform::UiRect> safeAreaTransform;

    // Joins the live instances, takes its canvas, rectangle and "SafeArea" child; the first
    // instance of the process records the screen as it is.
    void OnCreated() override;
    // Only the first live instance: notices turns, safe-area and size changes.
    void OnFrame() override;
    void OnDestroyed() override;

    // Fits the "SafeArea" child to the safe area (nothing without one).
    void ApplySafeArea(const platform::ScreenArea& area);

private:
    static void OrientationChanged(ScreenOrientation orientation, platform::Vec2 resolution);
    static void SafeAreaChanged(const platform::ScreenArea& area);
    static void ResolutionChanged(platform::Vec2 resolution);
};
