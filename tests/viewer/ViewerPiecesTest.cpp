// The viewer's small stand-alone pieces: the swipe hint's flip-book and the GIF wrapper.
#include "ViewerFixture.h"
#include "platform/ui/GifPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "viewer/ArrowSwipe.h"
#include "viewer/GifAnimation.h"

namespace viewertest {
namespace {

using ViewerPiecesTest = ViewerTest;

// The hint is attached and filled while its object is inactive, so activation finds the complete
// picture list and has to show picture 0 at once, before a frame has run.
TEST_F(ViewerPiecesTest, TheSwipeHintFlipsThroughItsPicturesAtThirtyASecond) {
    platform::SceneObject& hint = Engine().CreateObject("Hint");
    auto& picture = hint.Attach<platform::Image>();
    hint.SetActive(false);
    auto& arrow = hint.Attach<ArrowSwipe>();
    for (int i = 0; i < 3; ++i) {
        arrow.images.push_back(platform::Sprite::FromTexture(Solid(2, 2, 10 * i, 0, 0)));
    }
    hint.SetActive(true);
    EXPECT_EQ(picture.sprite.texture, arrow.images[0].texture);
    // 1/30 s per picture at 60 frames a second: after 5 pictures' time, 4 steps were taken
    // (the first step shows picture 0 again), wrapping after the third.
    RunFrames(10);
    EXPECT_EQ(picture.sprite.texture, arrow.images[1].texture);
    // Two frames at 60 a second last 1/30 s, one picture's time, so this pair moves from picture 1
    // to 2 and the next pair wraps from 2 to 0.
    RunFrames(2);
    EXPECT_EQ(picture.sprite.texture, arrow.images[2].texture);
    RunFrames(2);
    EXPECT_EQ(picture.sprite.texture, arrow.images[0].texture);

    arrow.StopAnimation();
    EXPECT_FALSE(hint.ActiveFlag());
}

// The test sets neither the wrapper's player nor autoplay, so both expectations after activation
// depend on the wrapper doing it. The file name must be in place before the object is shown.
TEST_F(ViewerPiecesTest, TheGifWrapperPlaysWhenShownAndRestartsOnRequest) {
    platform::SceneObject& object = Engine().CreateObject("Gif");
    object.SetActive(false);
    object.Attach<platform::RawImage>();
    auto& player = object.Attach<platform::GifPlayer>();
    player.fileName = "AnimatedElements/v.gif";
    auto& gif = object.Attach<GifAnimation>();
    object.SetActive(true);
    EXPECT_EQ(gif.player.Get(), &player);
    EXPECT_TRUE(player.autoplay);
    EXPECT_TRUE(player.IsPlaying());

    RunSeconds(0.15f);
    EXPECT_EQ(player.CurrentFrame(), 1u);
    // No frame runs between the reset and the checks, so the rewind to frame 0 must be immediate
    // and must leave the player running.
    gif.ResetGifInitialization();
    EXPECT_EQ(player.CurrentFrame(), 0u);
    EXPECT_TRUE(player.IsPlaying());

    // Pausing first makes the two calls distinguishable: deselecting must not resume playback,
    // selecting must.
    player.Pause();
    gif.Select(false);
    EXPECT_FALSE(player.IsPlaying());
    gif.Select(true);
    EXPECT_TRUE(gif.isSelected);
    EXPECT_TRUE(player.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(gif.isSelected);
}

} // namespace
} // namespace viewertest
