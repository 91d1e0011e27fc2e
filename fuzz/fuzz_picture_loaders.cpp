// The JPEG and PNG loaders on any bytes: ImageError, or a picture that encodes to PNG and
// decodes again to the very same pixels.
#include "FuzzLog.h"
#include "platform/media/ImageDecoding.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::SilenceLog();
    platform::Texture decoded;
    try {
        decoded = platform::DecodeImage(std::span(data, size));
    } catch (const platform::ImageError&) {
        return 0;
    }
    const platform::Texture again = platform::DecodePng(platform::EncodePng(decoded));
    if (again.width != decoded.width || again.height != decoded.height ||
        again.pixels != decoded.pixels) {
        std::abort();
    }
    return 0;
}
