// A long text set as one Text per paragraph (the parts between blank lines), stacked top to
// bottom across its rectangle, whose height follows the paragraphs as the screen's renderer lays
// them out. Each paragraph can then be one stop of the screen reader, and a scroll panel scrolls
// the column as one piece.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ParagraphStyle {
    int fontSize = 36;
    Color color = Color::Black();
    bool bold = false;
    float lineSpacing = 1.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Space between two paragraphs, in canvas units.
    float gap = 30.0f;
};

// The paragraphs of `text`: split at blank lines (a line holding only blanks counts as blank),
// each without the line breaks around it; its single line breaks stay.
std::vector<std::string> SplitParagraphs(std::string_view text);

class ParagraphColumn : public Component {
public:
    // Replaces the column's paragraphs by those of `text`, one child Text each ("Parrafo1",
    // "Parrafo2", ...) set in `style`; returns them in order.
    std::vector<Text*> SetText(std::string_view text, const ParagraphStyle& style);
    const std::vector<Ref<Text>>& Paragraphs() const { return paragraphs; }

    // Sizes each paragraph to its lines, stacks them and sizes the column, when the width or the
    // text's size on screen changed since the last time.
    void OnLateFrame() override;
    // The same at once (for code that needs the heights now).
    void Layout();

private:
    std::vector<Ref<Text>> paragraphs;
    float gap = 0.0f;
    // What the last layout was made for: the column's width in pixels, the first paragraph's
    // size in pixels and the number of paragraphs.
    float laidOutWidth = -1.0f;
    int laidOutFontSize = -1;
    std::size_t laidOutCount = 0;
};

// How tall `text` is in canvas units when laid out in its rectangle's width with `renderer`.
float LaidOutHeight(const Text& text, Renderer& renderer);

} // namespace platform
