// Fits a panel to the device's safe area (the screen without notches and rounded corners):
// its anchors become the safe area's corners as fractions of the screen and its offsets zero.
// Place it on a full-screen child of a root canvas. It applies when enabled and again late in
// any frame in which the safe area or the screen size changed.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/ScreenArea.h"

namespace platform {

class SafeAreaFitter : public Component {
public:
    void Apply();

    void OnEnabled() override { Apply(); }
    void OnLateFrame() override;

private:
    ScreenArea appliedArea;
    Vec2 appliedScreen;
};

} // namespace platform
