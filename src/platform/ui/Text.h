// A UI text: UTF-8 set in its rectangle with a size, weight, colour, alignment, wrapping and
// line spacing. Sizes are in canvas units and scale with the canvas like everything else.
#pragma once

#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    bool bold = false;
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Wrap at spaces to the rectangle's width; otherwise only line breaks start new lines.
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Lines below the rectangle are cut off; by default a text may run over its rectangle, so
    // that nothing a person must read disappears when a font sets wider than planned.
    bool clipToRect = false;
    // Shrink the size (never below bestFitMinSize, never above bestFitMaxSize) until the text
    // fits its rectangle.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    void Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const override;

    // Whether the last time it was drawn some of it reached the screen (see Renderer::DrawText):
    // a text that shows logically yet drew nothing is a fault a check can catch.
    bool DrewLastTime() const { return drewLastTime; }

    // The size in screen pixels the text is set at, measured with `renderer` for best fit.
    int PixelFontSize(Renderer& renderer) const { return PixelFontSize(renderer, Placement()); }
    int PixelFontSize(Renderer& renderer, const UiPlacement& placement) const;

private:
    // Drawing is const; what it achieved is a record of the last frame, not part of the text.
    mutable bool drewLastTime = false;
};

} // namespace platform
