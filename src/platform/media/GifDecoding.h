// Animated GIF bytes to a list of whole pictures, one per frame, each with its own delay: the
// frames are composed onto the GIF's screen the way viewers show them (transparent pixels keep
// what lies below, and each frame's disposal clears or restores its area before the next one).
// Broken, truncated or absurdly large GIFs throw ImageError.
#pragma once

#include "platform/media/ImageDecoding.h"
#include "platform/media/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct GifFrame {
    // The whole screen as it looks while the frame shows, RGBA.
    std::shared_ptr<Texture> picture;
    float delaySeconds = 0.1f;
};

struct GifPicture {
    int width = 0;
    int height = 0;
    std::vector<GifFrame> frames;
};

// Delays of 0 or 1 hundredth are shown for a tenth of a second, as browsers do: such files
// mean "as fast as possible", which no viewer honours.
inline constexpr float minimumGifDelaySeconds = 0.02f;
inline constexpr float defaultGifDelaySeconds = 0.1f;

// All frames together may take at most this many bytes of pixels.
inline constexpr std::int64_t maxGifPixelBytes = std::int64_t{1} << 28;

// `name` names the frames' textures ("name#0", "name#1", ...).
GifPicture DecodeGif(std::span<const std::uint8_t> bytes, const std::string& name = "gif");

} // namespace platform
