/*
 * Turns wheel and finger movement, given in screen pixels, into a scroll offset in canvas units,
 * and writes it to the content's vertical position. Changes of the offset go through
 * SetScrollOffset, which clamps and then applies it. Input is taken in the frame step; the late
 * step fits a text content and clamps again.
 */
#include "platform/ui/ScrollPanel.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParagraphColumn.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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
    // Content 900 high in a panel of 600 can scroll 300; content that fits gives 0, never a
    // negative range.
    return std::max(0.0f, content->Height() - viewport);
}

void ScrollPanel::Reveal(const platform::UiRect& target) {
    // In screen pixels, y down.
    const auto span = [](const platform::UiRect& rect) {
        const std::array<platform::Vec2, 4> corners = rect.ScreenCorners();
        float top = corners[0].y;
        float bottom = corners[0].y;
        // Taking the extremes of all four corners makes the result independent of their order.
        for (const platform::Vec2& corner : corners) {
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
        return std::pair{top, bottom};
    };
    const auto [viewTop, viewBottom] = span(platform::EnsureUiRect(Object()));
    const auto [top, bottom] = span(target);
    float move = 0.0f; // pixels the content moves up
    if (top < viewTop) {
        move = top - viewTop;
    } else if (bottom > viewBottom) {
        // With a view from 0 to 100, a target from 150 to 180 moves 80, bringing its bottom edge
        // in. One from 150 to 300 is too tall, so it moves 150 and its top lands at the panel's
        // top.
        move = std::min(bottom - viewBottom, top - viewTop);
    }
    if (move != 0.0f) {
        SetScrollOffset(offset + move * UnitsPerPixel());
    }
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
        // The wheel needs no press, just a position over the panel.
        SetScrollOffset(offset + wheel->pixels * UnitsPerPixel());
    }
    for (const platform::Touch& touch : input->Touches()) {
        if (touch.finger != 0) {
            continue;
        }
        switch (touch.phase) {
        case platform::TouchPhase::Down:
            // Decided once, at the start: a drag begun inside goes on when the finger leaves the
            // panel, and one begun outside never scrolls it.
            dragging = platform::EnsureUiRect(Object()).ContainsScreenPoint(touch.position);
            break;
        case platform::TouchPhase::Move:
            // Screen y grows downward: a finger moving up scrolls the text up.
            if (dragging) {
                // At a canvas scale of 2, a finger moving 10 pixels up gives -10, which adds 5
                // units to the offset.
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
    // The same offset is set again because the range may have shrunk: at 500 with a new maximum of
    // 300, it drops to 300. The fit comes first, as the range depends on the content's height.
    SetScrollOffset(offset);
}

void ScrollPanel::FitContent() {
    auto* renderer = platform::Services::TryGet<platform::Renderer>();
    const platform::Text* text =
        content ? content->Object().FindComponent<platform::Text>() : nullptr;
    if (!text || !renderer) {
        return;
    }
    const float height = platform::LaidOutHeight(*text, *renderer);
    // Differences of up to half a unit are ignored, so tiny measuring changes do not resize the
    // content.
    if (std::abs(content->Height() - height) > 0.5f) {
        content->SetSizeAlong(1, height);
    }
}

void ScrollPanel::Apply() {
    if (!content) {
        return;
    }
    // The horizontal offset is kept; a larger vertical one lifts the content, showing what lies
    // further down.
    content->SetPivotOffset({content->PivotOffset().x, offset});
}
