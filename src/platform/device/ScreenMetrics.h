// Screen sizes and rectangles in pixels, as the device reports them and the command line sets
// them.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// x and y from the top-left corner of the screen.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// "1080x1920": both positive.
std::optional<PixelSize> ParsePixelSize(std::string_view text);
// "0,80,1080,1760": x and y not negative, width and height positive.
std::optional<PixelRect> ParsePixelRect(std::string_view text);

// The part of `rect` that lies on a screen of `screen` size (empty when none does).
PixelRect ClampToScreen(PixelRect rect, PixelSize screen);

} // namespace platform
