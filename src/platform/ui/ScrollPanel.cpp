#include "platform/ui/ScrollPanel.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

float ScrollPanel::UnitsPerPixel() const {
    const auto* canvas = Object().FindComponentAbove<platform::Canvas>(true);
    const float scale = canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

float ScrollPanel::MaxScrollOffset() const {
    if (!content) {
        return 0.0f;
    }
    const float viewport = platform::EnsureUiRect(Object()).Height();
    return std::max(0.0f, content->Rect().Height() - viewport);
}

void ScrollPanel::SetScrollOffset(float value) {
    offset = std::clamp(value, 0.0f, MaxScrollOffset());
    Apply();
}

void ScrollPanel::OnFrame() {
    const auto* input = platform::Services::TryGet<platform::Input>();
    if (!input || !content) {
        return;
    }
    if (const auto& wheel = input->Wheel();
        wheel && platform::EnsureUiRect(Object()).ContainsScreenPoint(wheel->position)) {
        SetScrollOffset(offset + wheel->pixels * UnitsPerPixel());
    }
    for (const platform::Touch& touch : input->Touches()) {
        if (touch.finger != 0) {
            continue;
        }
        switch (touch.phase) {
        case platform::TouchPhase::Down:
            dragging = platform::EnsureUiRect(Object()).ContainsScreenPoint(touch.position);
            break;
        case platform::TouchPhase::Move:
            // Screen y grows downward: a finger moving up scrolls the text up.
            if (dragging) {
                SetScrollOffset(offset - touch.movement.y * UnitsPerPixel());
            }
            break;
        case platform::TouchPhase::Hold:
            break;
        case platform::TouchPhase::Up:
        case platform::TouchPhase::Cancel:
            dragging = false;
            break;
        }
    }
}

void ScrollPanel::OnLateFrame() {
    FitContent();
    SetScrollOffset(offset);
}

void ScrollPanel::FitContent() {
    auto* renderer = platform::Services::TryGet<platform::Renderer>();
    if (!content || !renderer) {
        return;
    }
    platform::Text& text = *content;
    platform::UiRect& rect = text.Rect();
    const float unitsPerPixel = UnitsPerPixel();
    platform::TextStyle style;
    style.fontSize = text.PixelFontSize(*renderer);
    style.bold = text.bold;
    style.wrap = text.wrap;
    style.lineSpacing = text.lineSpacing;
    const float wrapWidth = rect.Width() / unitsPerPixel;
    const float height = renderer->MeasureText(text.text, style, wrapWidth).y * unitsPerPixel;
    if (std::abs(rect.Height() - height) > 0.5f) {
        rect.SetSizeAlong(1, height);
    }
}

void ScrollPanel::Apply() {
    if (!content) {
        return;
    }
    platform::UiRect& rect = content->Rect();
    rect.SetPivotOffset({rect.PivotOffset().x, offset});
}
