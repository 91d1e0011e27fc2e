/*
 * Checks how pictures are found by name under the resources directory, decoded and then shared
 * through a cache. The tests write one-pixel PNGs whose red value tells them apart, load them
 * directly or through a PendingTexture, and compare pointers to see whether the same picture comes
 * back. Cache and directory outlive a single test, so the fixture sets them up before each one and
 * clears them afterwards. Bad names and files must give null, with a set number of error lines.
 */
#include "platform/media/ResourceTextures.h"

#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class ResourceTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetResourcesDirectory(dir.Path());
        // Without this, a picture cached earlier under the same name could be returned in place of
        // this test's file.
        ClearResourceTextureCache();
    }
    void TearDown() override {
        ClearResourceTextureCache();
        ResetDirectories();
    }

    static Texture Pixel(std::uint8_t red) {
        Texture texture;
        texture.width = 1;
        texture.height = 1;
        texture.pixels = {red, 0, 0, 255};
        return texture;
    }

    testsupport::TempDirectory dir;
};

TEST_F(ResourceTexturesTest, LoadsByNameWithoutExtensionAndShares) {
    WritePng(dir / "Textures/Bills/20G_Anverso.png", Pixel(9));
    auto texture = LoadResourceTexture("Textures/Bills/20G_Anverso");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "Textures/Bills/20G_Anverso");
    EXPECT_EQ(texture->pixels, (std::vector<std::uint8_t>{9, 0, 0, 255}));
    // Comparing the shared pointers proves that both loads gave the same object, not merely equal
    // pixels.
    EXPECT_EQ(LoadResourceTexture("Textures/Bills/20G_Anverso"), texture);

    // Picture bytes decide the format, not the extension.
    WriteFileDurably(dir / "Textures/Bills/50G_Anverso.jpg", EncodePng(Pixel(50)));
    auto other = LoadResourceTexture("Textures/Bills/50G_Anverso");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->pixels[0], 50);
}

TEST_F(ResourceTexturesTest, StaysCachedUntilCleared) {
    WritePng(dir / "icon.png", Pixel(1));
    // The cache keeps the picture alive after the temporary shared pointer is gone. The address is
    // compared before the cache is cleared, and is not used after that.
    const Texture* first = LoadResourceTexture("icon").get();
    // The file changes on disk, yet the next loads still give red 1; the new value 2 appears once
    // the cache has been cleared.
    WritePng(dir / "icon.png", Pixel(2));
    EXPECT_EQ(LoadResourceTexture("icon")->pixels[0], 1);
    EXPECT_EQ(LoadResourceTexture("icon").get(), first);
    ClearResourceTextureCache();
    EXPECT_EQ(LoadResourceTexture("icon")->pixels[0], 2);
}

TEST_F(ResourceTexturesTest, MissingRefusedOrBrokenGiveNothing) {
    WriteFileDurably(dir / "broken.png", std::string_view("not a picture"));
    WriteFileDurably(dir / "notes.txt", std::string_view("text"));
    struct Case {
        std::string name;
        std::size_t errorLines;
    };
    // A name without a picture file is no error, and notes.txt does not count as one. An
    // undecodable file, or a path leading out of the resources directory, writes one line.
    const Case cases[] = {
        {"absent", 0}, {"notes", 0}, {"broken", 1}, {"../outside", 1}, {"/etc/hostname", 1},
    };
    for (const Case& c : cases) {
        // Created anew in each round, so every name's lines are counted from zero.
        testsupport::LogCapture log;
        EXPECT_EQ(LoadResourceTexture(c.name), nullptr) << c.name;
        EXPECT_EQ(log.errors.size(), c.errorLines) << c.name;
    }
}

TEST_F(ResourceTexturesTest, BackgroundDecodeGivesTheSharedPictureWhenTaken) {
    WritePng(dir / "backdrop.png", Pixel(7));
    PendingTexture pending = LoadResourceTextureInBackground("backdrop");
    ASSERT_TRUE(pending.Started());
    // Copied before the first Take, to show that copies share one result instead of each producing
    // a picture.
    PendingTexture copy = pending;
    // Take gives the finished picture, so the pending texture has to be ready afterwards.
    const std::shared_ptr<Texture> texture = pending.Take();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(pending.Ready());
    EXPECT_EQ(texture->name, "backdrop");
    EXPECT_EQ(texture->pixels, (std::vector<std::uint8_t>{7, 0, 0, 255}));
    // Taken, it is the cached picture, for copies and later loads alike.
    EXPECT_EQ(copy.Take(), texture);
    EXPECT_EQ(LoadResourceTexture("backdrop"), texture);

    // One already cached is not decoded again.
    WritePng(dir / "backdrop.png", Pixel(8));
    PendingTexture again = LoadResourceTextureInBackground("backdrop");
    // Ready before any Take, because the picture comes from the cache; comparing with texture
    // below shows that the new file with red 8 was not read.
    EXPECT_TRUE(again.Ready());
    EXPECT_EQ(again.Take(), texture);

    // A default-made pending texture has no load behind it: it counts as not started, and Take
    // returns null.
    EXPECT_FALSE(PendingTexture().Started());
    EXPECT_EQ(PendingTexture().Take(), nullptr);
}

// Unlike the direct load, where an absent name is silent, a background load writes an error line
// for it as well.
TEST_F(ResourceTexturesTest, BackgroundDecodeOfAMissingOrBrokenPictureSaysSoOnce) {
    WriteFileDurably(dir / "broken.png", std::string_view("not a picture"));
    for (const char* name : {"absent", "broken"}) {
        testsupport::LogCapture log;
        PendingTexture pending = LoadResourceTextureInBackground(name);
        EXPECT_EQ(pending.Take(), nullptr) << name;
        // A second Take gives null again but must not repeat the error line, so the count below
        // stays at 1.
        EXPECT_EQ(pending.Take(), nullptr) << name;
        EXPECT_EQ(log.errors.size(), 1u) << name;
    }
}

} // namespace
} // namespace platform
