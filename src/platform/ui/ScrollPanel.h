// Lets a finger drag, or the mouse wheel scroll, a content taller than its panel up and down
// inside the panel. The panel is the viewport (give it a RectMask so the content is clipped to
// it); the content's rectangle is anchored to the panel's top edge and stretched across it. A
// content holding a Text is sized to the text's lines; any other content (a ParagraphColumn)
// keeps its own height.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiRect.h"

class ScrollPanel : public platform::Component {
public:
    platform::Ref<platform::UiRect> content;

    // Follows a drag that began over the panel, and the wheel turned over it.
    void OnFrame() override;
    // Sizes a text content to its lines and keeps the scroll inside its range.
    void OnLateFrame() override;

    // How far the content is scrolled up, in canvas units (0: its top at the panel's top).
    float ScrollOffset() const { return offset; }
    // The largest offset: the part of the content that does not fit the panel.
    float MaxScrollOffset() const;
    void SetScrollOffset(float value);
    // Scrolls as little as brings `target` (a rectangle inside the content) into the panel: its
    // top when it is taller than the panel.
    void Reveal(const platform::UiRect& target);

private:
    // Canvas units per screen pixel of the panel's canvas.
    float UnitsPerPixel() const;
    void FitContent();
    void Apply();

    float offset = 0.0f;
    bool dragging = false;
};
