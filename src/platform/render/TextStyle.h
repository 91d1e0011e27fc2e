// How a text is set: size, weight, colour, alignment in its rectangle, wrapping and spacing.
#pragma once

#include "platform/math/Color.h"

namespace platform {

// Vertical position (upper, middle, lower) by horizontal position (left, centre, right).
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Upper, Middle, Lower };

constexpr HorizontalAlignment HorizontalOf(TextAlignment alignment) {
    return static_cast<HorizontalAlignment>(static_cast<int>(alignment) % 3);
}
constexpr VerticalAlignment VerticalOf(TextAlignment alignment) {
    return static_cast<VerticalAlignment>(static_cast<int>(alignment) / 3);
}

// The font sizes every renderer draws; a size outside them is clamped.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 400;

struct TextStyle {
    // Pixel height of the font (kMinFontSize..kMaxFontSize).
    int fontSize = 14;
    bool bold = false;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Wrap lines at spaces to fit the rectangle's width; otherwise only "\n" breaks lines.
    bool wrap = true;
    // Multiplies the font's line distance; 1 is the font's own.
    float lineSpacing = 1.0f;
    // Cut what lies outside the rectangle (lines below it, a long unwrapped line).
    bool clipToRect = true;
};

} // namespace platform
