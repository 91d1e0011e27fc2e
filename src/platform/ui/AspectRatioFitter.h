// Keeps a rectangle at a width-to-height ratio: by its width, by its height, or fitted inside or
// around its parent's rectangle. It applies when enabled and late in every frame, so changes of
// the ratio and of the parent's size show in the frame's drawing.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class AspectRatioFitter : public Component {
public:
    enum class Mode {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        // As large as fits inside the parent, centred.
        FitInParent,
        // As small as covers the parent, centred.
        EnvelopeParent,
    };

    Mode aspectMode = Mode::None;
    // Width over height; a ratio that is not positive and finite is ignored (one error line).
    float aspectRatio = 1.0f;

    void Apply();

    void OnEnabled() override { Apply(); }
    void OnLateFrame() override { Apply(); }

private:
    // One error line per run of bad ratios, not one per frame.
    bool reportedBadRatio = false;
};

} // namespace platform
