/*
 * Drives a GifPlayer through the engine's frame loop and checks what lands in a RawImage. The
 * fixture writes a good and a damaged GIF into the content directory, attaches picture and player
 * to the same object and counts the ready and error callbacks. Tests set options first, then call
 * Initialize, which loads the file, and then let game time pass with Run. The shown frame is read
 * back from the texture, since each frame is one plain colour.
 */
#include "platform/ui/GifPlayer.h"

#include "GifTestFiles.h"
#include "platform/core/Engine.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/ui/RawImage.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using giftest::Filled;

// Three frames shown 0.1 s, 0.2 s and 0.1 s, in the content directory as "Anim/three.gif".
class GifPlayerTest : public ::testing::Test {
protected:
    // The content directory is set before the files are written because their paths are built from
    // it. Initialize is left to the tests, so they can still change fileName, autoplay, loop or
    // target.
    GifPlayerTest() {
        SetContentDirectory(app.DataDir() / "content");
        std::vector<giftest::SampleFrame> frames{Filled(0, 0, 6, 3, giftest::kRed),
                                                 Filled(0, 0, 6, 3, giftest::kGreen),
                                                 Filled(0, 0, 6, 3, giftest::kBlue)};
        // The frames now start at 0 s, 0.1 s and 0.3 s, and one round takes 0.4 s; the times in
        // the tests rest on this.
        frames[1].delayHundredths = 20;
        WriteFileDurably(ContentDirectory() / "Anim/three.gif", giftest::EncodeGif(6, 3, frames));
        // A valid signature followed by two bytes, too few for the seven-byte screen descriptor
        // that has to come next.
        WriteFileDurably(ContentDirectory() / "Anim/broken.gif", std::string_view("GIF89a??"));

        picture = &object.Attach<RawImage>();
        player = &object.Attach<GifPlayer>();
        player->fileName = "Anim/three.gif";
        player->onReady.Add(noOwner, [this] { ++ready; });
        player->onLoadError.Add(noOwner, [this] { ++errors; });
    }
    // The directory setting is not a member and outlives the fixture, so it is put back for the
    // tests that follow.
    ~GifPlayerTest() override { ResetDirectories(); }

    // The red channel, green channel or blue channel tells the frame shown.
    std::size_t ShownFrame() const {
        const auto& pixels = picture->texture->pixels;
        return pixels[0] == 255 ? 0 : pixels[1] == 255 ? 1 : 2;
    }

    // Runs frames for `seconds` of game time.
    void Run(float seconds) {
        // The cast truncates, so 0.5 is added to reach the nearest whole number of frames; a
        // quotient a hair under 3 would otherwise run 2.
        app.RunFrames(static_cast<int>(seconds / testsupport::TestApp::kFrameTime + 0.5f));
    }

    // Must stay above object, which is initialised from it: members are built in the order
    // declared.
    testsupport::TestApp app;
    SceneObject& object = app.Engine().CreateObject("Gif");
    RawImage* picture = nullptr;
    GifPlayer* player = nullptr;
    int ready = 0;
    int errors = 0;
};

TEST_F(GifPlayerTest, LoadingShowsTheFirstFrameAndTellsItsSize) {
    player->Initialize();
    EXPECT_EQ(player->State(), GifPlayerState::Ready);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(player->Width(), 6);
    EXPECT_EQ(player->Height(), 3);
    EXPECT_EQ(player->FrameCount(), 3u);
    ASSERT_TRUE(picture->texture);
    EXPECT_EQ(ShownFrame(), 0u);
    Run(0.5f);
    EXPECT_EQ(ShownFrame(), 0u) << "without autoplay nothing moves";
}

TEST_F(GifPlayerTest, AutoplayShowsEachFrameForItsOwnDelayAndLoops) {
    player->autoplay = true;
    player->Initialize();
    EXPECT_TRUE(player->IsPlaying());
    // Each check falls 0.05 s from the nearest frame change, so small rounding in the frame time
    // cannot tip the result.
    Run(0.05f);
    EXPECT_EQ(ShownFrame(), 0u);
    Run(0.1f); // 0.15 s
    EXPECT_EQ(ShownFrame(), 1u);
    Run(0.1f); // 0.25 s: the second frame lasts 0.2 s
    EXPECT_EQ(ShownFrame(), 1u);
    Run(0.1f); // 0.35 s
    EXPECT_EQ(ShownFrame(), 2u);
    Run(0.1f); // 0.45 s: back to the first
    EXPECT_EQ(ShownFrame(), 0u);
}

TEST_F(GifPlayerTest, WithoutLoopItStaysOnTheLastFrame) {
    player->autoplay = true;
    player->loop = false;
    player->Initialize();
    // Long enough to tell the two modes apart: a looping player would be 0.2 s into its third
    // round and show frame 1.
    Run(1.0f);
    EXPECT_EQ(ShownFrame(), 2u);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(GifPlayerTest, PauseHoldsTheFrameAndPlayContinues) {
    player->Initialize();
    player->Play();
    Run(0.15f);
    player->Pause();
    EXPECT_EQ(player->State(), GifPlayerState::Paused);
    const std::size_t held = ShownFrame();
    Run(1.0f);
    EXPECT_EQ(ShownFrame(), held);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // Frame 1 is left whether or not its elapsed 0.05 s was kept: counted from its start at 0.1 s,
    // 0.25 s leads to at least 0.35 s, past its end at 0.3 s.
    Run(0.25f);
    EXPECT_NE(ShownFrame(), held);
}

TEST_F(GifPlayerTest, HidingTheObjectPausesIt) {
    player->autoplay = true;
    player->Initialize();
    object.SetActive(false);
    EXPECT_EQ(player->State(), GifPlayerState::Paused);
    Run(0.5f);
    EXPECT_EQ(player->CurrentFrame(), 0u);
    object.SetActive(true);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(GifPlayerTest, PlayBeforeALoadDoesNothing) {
    player->Play();
    EXPECT_EQ(player->State(), GifPlayerState::None);
    EXPECT_EQ(player->Width(), 0);
}

TEST_F(GifPlayerTest, UnloadableFilesReportALoadErrorAndOneErrorLine) {
    for (const char* name :
         {"Anim/missing.gif", "Anim/broken.gif", "../outside.gif", "/etc/passwd", ""}) {
        // The same player is used for every name, so log and counter start afresh each round, and
        // Initialize has to work again after an earlier error.
        app.ClearLogs();
        errors = 0;
        player->fileName = name;
        player->autoplay = true;
        player->Initialize();
        EXPECT_EQ(player->State(), GifPlayerState::Error) << name;
        EXPECT_EQ(errors, 1) << name;
        EXPECT_EQ(app.Errors().size(), 1u) << name;
        EXPECT_EQ(player->Width(), 0) << name;
    }
    EXPECT_EQ(ready, 0);
}

TEST_F(GifPlayerTest, ATargetPictureElsewhereIsUsed) {
    SceneObject& other = app.Engine().CreateObject("Other");
    RawImage& elsewhere = other.Attach<RawImage>();
    // Set before Initialize, since loading already puts the first frame into the picture.
    player->target = &elsewhere;
    player->Initialize();
    EXPECT_TRUE(elsewhere.texture);
    EXPECT_FALSE(picture->texture);
}

} // namespace
} // namespace platform
