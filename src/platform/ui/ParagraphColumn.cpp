/*
 * Splits a text into paragraphs, makes a child Text for each and stacks them by their measured
 * heights. SetText rebuilds the children and lays them out at once; the late step then repeats the
 * layout only when the recorded width, font size or count no longer matches. Heights are measured
 * in screen pixels and converted to canvas units, in which the rectangles and the gap are given.
 */
#include "platform/ui/ParagraphColumn.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <cmath>

namespace platform {

namespace {

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Canvas units per screen pixel for `object`'s canvas.
float UnitsPerPixel(const SceneObject& object) {
    const auto* canvas = object.FindComponentAbove<Canvas>(true);
    const float scale = canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
    // A canvas scale of 2 gives 0.5 units per pixel; without a canvas, or with a scale of zero or
    // less, units and pixels count as equal.
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

} // namespace

std::vector<std::string> SplitParagraphs(std::string_view text) {
    std::vector<std::string> paragraphs;
    std::string current;
    const auto finish = [&] {
        if (!current.empty()) {
            paragraphs.push_back(std::move(current));
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // paragraph is gathered.
            current.clear();
        }
    };
    // `start` may equal the size, which gives one last empty line after a closing line break; the
    // step past `end` then ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t found = text.find('\n', start);
        const std::size_t end = found == std::string_view::npos ? text.size() : found;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (IsBlankLine(line)) {
            // Several blank lines in a row add no empty paragraphs, as `finish` skips an empty
            // `current`: "a\n\n\nb" gives "a" and "b".
            finish();
        } else {
            current += current.empty() ? "" : "\n";
            current += line;
        }
        start = end + 1;
    }
    finish();
    return paragraphs;
}

float LaidOutHeight(const Text& text, Renderer& renderer) {
    const UiRect& rect = text.Rect();
    const float unitsPerPixel = UnitsPerPixel(text.Object());
    TextStyle style;
    // The text is wrapped at its real size on screen: at scale 2, a width of 400 units is measured
    // as 800 pixels, and a result of 300 pixels returns 150 units.
    style.fontSize = text.PixelFontSize(renderer);
    style.bold = text.bold;
    style.wrap = text.wrap;
    style.lineSpacing = text.lineSpacing;
    return renderer.MeasureText(text.text, style, rect.Width() / unitsPerPixel).y * unitsPerPixel;
}

std::vector<Text*> ParagraphColumn::SetText(std::string_view text, const ParagraphStyle& style) {
    for (const Ref<Text>& old : paragraphs) {
        if (Text* paragraph = old.Get()) {
            paragraph->Object().Destroy();
        }
    }
    paragraphs.clear();
    gap = style.gap;
    // No real width comes within half a pixel of -1, so if Layout finds no renderer below, a later
    // late step still does the work.
    laidOutWidth = -1.0f;
    std::vector<Text*> made;
    int number = 0;
    for (std::string& paragraph : SplitParagraphs(text)) {
        SceneObject& object =
            OwnerEngine().CreateObject("Parrafo" + std::to_string(++number), &Object());
        UiRect& rect = object.Attach<UiRect>();
        // Anchored along the column's top edge and hung from its own top, so each paragraph spans
        // the width and Layout has only heights and vertical offsets to set.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeOverAnchors({0, static_cast<float>(style.fontSize)});
        Text& line = object.Attach<Text>();
        line.text = std::move(paragraph);
        line.fontSize = style.fontSize;
        line.color = style.color;
        line.bold = style.bold;
        line.lineSpacing = style.lineSpacing;
        line.alignment = style.alignment;
        line.wrap = true;
        line.raycastTarget = false;
        paragraphs.emplace_back(&line);
        made.push_back(&line);
    }
    // Laid out now, so that a screen's first frame, drawn before any late step, shows the
    // paragraphs apart.
    Layout();
    return made;
}

void ParagraphColumn::OnLateFrame() {
    auto* renderer = Services::TryGet<Renderer>();
    if (renderer == nullptr || paragraphs.empty() || !paragraphs.front()) {
        return;
    }
    const float width = EnsureUiRect(Object()).Width() / UnitsPerPixel(Object());
    // The first paragraph stands for the rest, since SetText gives them all the same font size.
    const int fontSize = paragraphs.front()->PixelFontSize(*renderer);
    if (std::abs(width - laidOutWidth) < 0.5f && fontSize == laidOutFontSize &&
        paragraphs.size() == laidOutCount) {
        return;
    }
    Layout();
}

void ParagraphColumn::Layout() {
    auto* renderer = Services::TryGet<Renderer>();
    if (renderer == nullptr) {
        return;
    }
    float top = 0.0f;
    bool first = true;
    for (const Ref<Text>& ref : paragraphs) {
        Text* paragraph = ref.Get();
        if (paragraph == nullptr) {
            continue;
        }
        top += first ? 0.0f : gap;
        first = false;
        UiRect& rect = paragraph->Rect();
        rect.SetSizeAlong(1, LaidOutHeight(*paragraph, *renderer));
        // With heights 100 and 60 and a gap of 30, the offsets are 0 and -130 and the column
        // becomes 190 high. Offsets are negative because canvas y grows upward.
        rect.SetPivotOffset({0.0f, -top});
        top += rect.Height();
    }
    EnsureUiRect(Object()).SetSizeAlong(1, top);
    // Recorded last, in the same units OnLateFrame compares, so an unchanged column is not
    // measured again.
    laidOutWidth = EnsureUiRect(Object()).Width() / UnitsPerPixel(Object());
    laidOutFontSize = !paragraphs.empty() && paragraphs.front()
                          ? paragraphs.front()->PixelFontSize(*renderer)
                          : -1;
    laidOutCount = paragraphs.size();
}

} // namespace platform
