/*
 * Rewrites one side of the object's rectangle from the other, or both sides from the parent's
 * size, so that width over height equals the ratio. Each call starts from the current sizes and
 * remembers only whether a bad ratio was already reported.
 */
#include "platform/ui/AspectRatioFitter.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

#include <cmath>
#include <string>

namespace platform {

void AspectRatioFitter::Apply() {
    if (aspectMode == Mode::None || !Enabled()) {
        return;
    }
    if (!(aspectRatio > 0.0f) || !std::isfinite(aspectRatio)) {
        if (!reportedBadRatio) {
            LogError("AspectRatioFitter on " + Object().Name() + ": ratio " +
                     std::to_string(aspectRatio) + " ignored");
            reportedBadRatio = true;
        }
        return;
    }
    // A good ratio rearms the message, so the next bad one is logged again.
    reportedBadRatio = false;
    UiRect& rect = EnsureUiRect(Object());
    switch (aspectMode) {
    case Mode::WidthControlsHeight:
        rect.SetSizeAlong(1, rect.Width() / aspectRatio);
        return;
    case Mode::HeightControlsWidth:
        rect.SetSizeAlong(0, rect.Height() * aspectRatio);
        return;
    case Mode::FitInParent:
    case Mode::EnvelopeParent: {
        const UiRect* parent = rect.ParentRect();
        const Vec2 parentSize = parent ? parent->Size() : Vec2{};
        // Without a parent, or with one that has no area, the rectangle stays as it is.
        if (parentSize.x <= 0.0f || parentSize.y <= 0.0f) {
            return;
        }
        Vec2 size{parentSize.x, parentSize.x / aspectRatio};
        const bool tooTall = size.y > parentSize.y;
        // A 200 by 100 parent with ratio 1 first gives 200 by 200, which is too tall: fitting
        // switches to 100 by 100, enveloping keeps it. With ratio 4 it gives 200 by 50: fitting
        // keeps it, enveloping switches to 400 by 100.
        if (tooTall == (aspectMode == Mode::FitInParent)) {
            size = {parentSize.y * aspectRatio, parentSize.y};
        }
        // Joined anchors at the parent's centre, so the size delta is the size itself.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivotOffset(Vec2::Zero());
        rect.SetSizeOverAnchors(size);
        return;
    }
    case Mode::None:
        return;
    }
}

} // namespace platform
