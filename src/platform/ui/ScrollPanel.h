// Lets a finger drag, or the mouse wheel scroll, a text taller than its panel up and down inside
// the panel. The panel is the
// viewport (give it a RectMask so the text is clipped to it); the text's rectangle is anchored to
// the panel's top edge and stretched across it, and its height follows the laid-out text.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class ScrollPanel : public platform::Component {
public:
    platform::Ref<platform::Text> content;

    // Follows a drag that began over the panel, and the wheel turned over it.
    void OnFrame() override;
    // Sizes the text to its lines and keeps the scroll inside its range.
    void OnLateFrame() override;

    // How far the text is scrolled up, in canvas units (0: its top at the panel's top).
    float ScrollOffset() const { return offset; }
    // The largest offset: the part of the text that does not fit the panel.
    float MaxScrollOffset() const;
    void SetScrollOffset(float value);

private:
    // Canvas units per screen pixel of the panel's canvas.
    float UnitsPerPixel() const;
    void FitContent();
    void Apply();

    float offset = 0.0f;
    bool dragging = false;
};
