/*
 * Checks when a sprite source reads its picture and what it gives back when there is none. Each
 * test points the resources directory at its own temporary folder and empties the texture cache,
 * so a picture is found only if the test wrote it there. The cache is shared by the whole process,
 * which is why it is cleared on both sides of a test.
 */
#include "platform/ui/SpriteSource.h"

#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"
#include "platform/media/ResourceTextures.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class SpriteSourceTest : public testing::Test {
protected:
    void SetUp() override {
        SetResourcesDirectory(dir.Path());
        ClearResourceTextureCache();
    }
    void TearDown() override {
        ClearResourceTextureCache();
        ResetDirectories();
    }

    // Builds a one-row picture of four bytes per pixel, red first and alpha last, so pixels[0] is
    // the red value passed in.
    static Texture Pixels(int width, std::uint8_t red) {
        Texture texture;
        texture.width = width;
        texture.height = 1;
        for (int x = 0; x < width; ++x) {
            texture.pixels.insert(texture.pixels.end(), {red, 0, 0, 255});
        }
        return texture;
    }

    testsupport::TempDirectory dir;
};

TEST_F(SpriteSourceTest, AResourceIsDecodedOnlyWhenAskedFor) {
    const SpriteSource frame = SpriteSource::FromResource("Frames/Part_00");
    EXPECT_EQ(frame.Name(), "Frames/Part_00");
    // Written after the source was made: making it read nothing.
    WritePng(dir / "Frames/Part_00.png", Pixels(3, 7));
    const Sprite sprite = frame.Get();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.Size(), (Vec2{3, 1}));
    EXPECT_EQ(sprite.texture->pixels[0], 7);
    // The same texture object comes back the second time, not an equal copy.
    EXPECT_EQ(frame.Get().texture, sprite.texture);
}

TEST_F(SpriteSourceTest, ASpriteInMemoryIsGivenAsItIs) {
    const Sprite sprite = Sprite::FromTexture(std::make_shared<Texture>(Pixels(2, 9)));
    const SpriteSource source = sprite;
    EXPECT_EQ(source.Get().texture, sprite.texture);
    // A source made from nothing yields an empty sprite.
    EXPECT_FALSE(SpriteSource().Get());
}

TEST_F(SpriteSourceTest, AMissingPictureShowsNothingAndIsReportedOnce) {
    testsupport::LogCapture log;
    const SpriteSource frame = SpriteSource::FromResource("Frames/Missing");
    EXPECT_FALSE(frame.Get());
    EXPECT_FALSE(frame.Get());
    // Two failed reads leave one error, so asking again every frame would not flood the log.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Frames/Missing"), std::string::npos);
}

} // namespace
} // namespace platform
