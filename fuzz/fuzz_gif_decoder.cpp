// The GIF decoder on any bytes: ImageError or frames of the size the picture claims.
#include "FuzzLog.h"
#include "platform/media/GifDecoding.h"
#include "platform/media/ImageDecoding.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::SilenceLog();
    try {
        const platform::GifPicture picture = platform::DecodeGif(std::span(data, size));
        for (const platform::GifFrame& frame : picture.frames) {
            const platform::Texture& pixels = *frame.picture;
            if (pixels.pixels.size() !=
                static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
                std::abort();
            }
        }
    } catch (const platform::ImageError&) {
    }
    return 0;
}
