// Whether a picture is wholly opaque, read two pixels at a time: a single see-through pixel is
// found wherever it lies, in a full block or in the pixels after the last one.
#include "platform/media/Texture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

Texture Opaque(int width, int height) {
    Texture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
    return picture;
}

TEST(TextureTest, AnyPixelLessThanOpaqueMakesThePictureSeeThrough) {
    EXPECT_TRUE(AllOpaque(Opaque(67, 3)));
    for (const int pixel : {0, 1, 63, 64, 127, 200, 67 * 3 - 1}) {
        Texture picture = Opaque(67, 3);
        picture.pixels[static_cast<std::size_t>(pixel) * 4 + 3] = 254;
        EXPECT_FALSE(AllOpaque(picture)) << "pixel " << pixel;
        // Colour channels of 0 change nothing.
        Texture coloured = Opaque(67, 3);
        coloured.pixels[static_cast<std::size_t>(pixel) * 4] = 0;
        EXPECT_TRUE(AllOpaque(coloured)) << "pixel " << pixel;
    }
    Texture torn = Opaque(4, 4);
    torn.pixels.resize(10);
    EXPECT_FALSE(AllOpaque(torn));
}

} // namespace
} // namespace platform
