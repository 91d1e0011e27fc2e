#include "platform/backend/SoftwareText.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// One channel of `colour` over `pixel` by `alpha` (1..254), as SDL's blend blitter rounds it.
std::uint32_t BlendChannel(std::uint32_t colour, std::uint32_t pixel, std::uint32_t alpha) {
    return ((colour * alpha) >> 8) + ((pixel * (255 - alpha)) >> 8);
}

} // namespace

void DrawTextPicture(const PixelCanvas& canvas, const PixelRect& clip, const Texture& picture,
                     const PixelRect& from, int left, int top, std::uint32_t argb) {
    if (canvas.pixels == nullptr ||
        picture.pixels.size() < static_cast<std::size_t>(picture.width) * picture.height * 4) {
        return;
    }
    // The texels asked for that the picture has, then the pixels they land on inside the clip
    // and the canvas.
    const int fromX = std::max(from.x, 0);
    const int fromY = std::max(from.y, 0);
    const int fromEndX = std::min(from.x + from.width, picture.width);
    const int fromEndY = std::min(from.y + from.height, picture.height);
    const int shiftX = left - from.x;
    const int shiftY = top - from.y;
    const int firstX = std::max({fromX + shiftX, clip.x, 0});
    const int firstY = std::max({fromY + shiftY, clip.y, 0});
    const int endX = std::min({fromEndX + shiftX, clip.x + clip.width, canvas.width});
    const int endY = std::min({fromEndY + shiftY, clip.y + clip.height, canvas.height});
    if (firstX >= endX || firstY >= endY) {
        return;
    }
    const std::uint32_t colourAlpha = argb >> 24;
    const std::uint32_t red = (argb >> 16) & 0xffu;
    const std::uint32_t green = (argb >> 8) & 0xffu;
    const std::uint32_t blue = argb & 0xffu;
    const std::uint32_t opaque = 0xff000000u | (argb & 0xffffffu);
    // A texel's alpha times the colour's, rounded down as a tinted copy's.
    std::uint8_t alphaOf[256];
    for (std::uint32_t a = 0; a < 256; ++a) {
        alphaOf[a] = static_cast<std::uint8_t>(a * colourAlpha / 255);
    }
    for (int y = firstY; y < endY; ++y) {
        const std::uint8_t* texel =
            picture.pixels.data() +
            (static_cast<std::size_t>(y - shiftY) * picture.width + (firstX - shiftX)) * 4;
        std::uint32_t* pixel = canvas.pixels + static_cast<std::ptrdiff_t>(y) * canvas.stride;
        int x = firstX;
        while (x < endX) {
            // Most of a text's picture is clear: two clear texels are skipped at once.
            if (x + 1 < endX) {
                std::uint64_t two = 0;
                std::memcpy(&two, texel, sizeof two);
                if ((two & 0xff000000ff000000ull) == 0) {
                    x += 2;
                    texel += 8;
                    continue;
                }
            }
            const std::uint32_t alpha = alphaOf[texel[3]];
            if (alpha == 255) {
                pixel[x] = opaque;
            } else if (alpha != 0) {
                const std::uint32_t under = pixel[x];
                pixel[x] = 0xff000000u | BlendChannel(red, (under >> 16) & 0xffu, alpha) << 16 |
                           BlendChannel(green, (under >> 8) & 0xffu, alpha) << 8 |
                           BlendChannel(blue, under & 0xffu, alpha);
            }
            ++x;
            texel += 4;
        }
    }
}

} // namespace platform
