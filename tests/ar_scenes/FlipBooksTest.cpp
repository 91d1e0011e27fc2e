// Texture scrolling, the three flip-books and the render queues.
#include "SceneTestKit.h"
#include "ar_scenes/AnimatedPlane.h"
#include "ar_scenes/AnimatedPlaneDelayed.h"
#include "ar_scenes/AnimatedProjector.h"
#include "ar_scenes/SetRenderQueue.h"
#include "ar_scenes/TextureOffset.h"
#include "platform/scene3d/Projector.h"

namespace scenetest {
namespace {

using platform::Texture;
using platform::Vec2;
using Frames_ = std::vector<std::shared_ptr<Texture>>;

// Names each texture after its index, so a test can write down what a flip-book showed as a string
// of digits. That string keeps one character per frame only while `count` is at most ten.
Frames_ MakeFrames(int count) {
    Frames_ frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(std::make_shared<Texture>());
        frames.back()->name = std::to_string(i);
    }
    return frames;
}

// Reads the texture through whatever material the renderer holds at the moment of the call, and
// gives "-" when there is no material or no texture on it.
std::string Shown(const platform::QuadRenderer& quad) {
    const auto texture = quad.MainMaterial() ? quad.MainMaterial()->MainTexture() : nullptr;
    return texture ? texture->name : "-";
}

using FlipBookTest = SceneTest;

TEST_F(FlipBookTest, TextureOffsetScrollsByFrameTimeAndResumesWhereItWas) {
    platform::QuadRenderer& note = Quad("banknote");
    TextureOffset& scroll = note.Object().Attach<TextureOffset>();
    scroll.scrollSpeed = 0.3f;
    Show();
    Frames(30);
    // Thirty frames of 1/60 s are half a second, so the offset is 0.3 * 0.5 = 0.15. It is a sum of
    // thirty float steps, hence the tolerance.
    EXPECT_NEAR(note.MainMaterial()->MainTextureOffset().x, 0.3f * 30 / 60, 1e-5);
    EXPECT_TRUE(note.OwnsMaterial());
    // Disabling puts the visible offset at zero but keeps the distance scrolled so far: one frame
    // after enabling again the offset is 0.3 * 31 / 60 = 0.155, not the 0.005 of a fresh start.
    scroll.SetEnabled(false);
    EXPECT_EQ(note.MainMaterial()->MainTextureOffset(), Vec2(0, 0));
    Frames(30);
    EXPECT_EQ(note.MainMaterial()->MainTextureOffset(), Vec2(0, 0));
    scroll.SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(note.MainMaterial()->MainTextureOffset().x, 0.3f * 31 / 60, 1e-5);
}

TEST(AnimatedPlaneTest, GoesBackAndForthShowingEachEndOnce) {
    struct Case {
        int frames;
        std::string shown;
    };
    // The turn at an end does not repeat that end's picture, so n frames make a cycle of 2 * (n -
    // 1) changes: 2, 4 and 6 here. Seven characters cover a whole cycle of the longest case and
    // its return to 0.
    const Case cases[] = {{2, "0101010"}, {3, "0121012"}, {4, "0123210"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        // An app per case, so neither the clock nor the objects of the case before can shift the
        // first picture.
        testsupport::TestApp own;
        SceneObject& flag = own.Engine().CreateObject("flag");
        // Hidden while the component is attached and filled in, because its hooks on activation
        // need `frames` and `fps` already set.
        flag.SetActive(false);
        platform::QuadRenderer& quad = flag.Attach<platform::QuadRenderer>();
        AnimatedPlane& plane = flag.Attach<AnimatedPlane>();
        plane.frames = MakeFrames(c.frames);
        plane.fps = 60; // one change per frame of 1/60 s
        flag.SetActive(true);
        std::string shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            own.RunFrames(1);
            shown += Shown(quad);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(FlipBookTest, AnimatedPlaneChangesAtItsRateAndCopesWithOneFrame) {
    platform::QuadRenderer& quad = Quad("flag");
    AnimatedPlane& plane = quad.Object().Attach<AnimatedPlane>();
    plane.frames = MakeFrames(3);
    // Six changes a second are one every ten frames of 1/60 s: the first frame shows element 0,
    // frame 11 element 1 and frame 21 element 2.
    plane.fps = 6;
    Show();
    Frames(1);
    EXPECT_EQ(Shown(quad), "0");
    Frames(10);
    EXPECT_EQ(Shown(quad), "1");
    Frames(10);
    EXPECT_EQ(Shown(quad), "2");
    // The last element is showing, and the next change must still be scheduled, or the animation
    // would stop at this end.
    EXPECT_TRUE(quad.Object().FindComponent<AnimatedPlane>()->IsCallPending("NextFrame"));

    platform::QuadRenderer& single = Quad("single");
    // The root is already shown here, so this component is attached live and gets its fields just
    // before the next frame runs.
    AnimatedPlane& lone = single.Object().Attach<AnimatedPlane>();
    // With one picture both ends are the same element; the index must stay at 0 instead of
    // stepping to 1 or -1.
    lone.frames = MakeFrames(1);
    lone.fps = 60;
    Frames(5);
    EXPECT_EQ(Shown(single), "0");
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(FlipBookTest, AnimatedPlaneDelayedWaitsPlaysOnceAndSwitchesItsObjectOff) {
    platform::QuadRenderer& quad = Quad("splash");
    AnimatedPlaneDelayed& once = quad.Object().Attach<AnimatedPlaneDelayed>();
    once.frames = MakeFrames(4);
    once.wait = 2;
    Show();
    std::string shown;
    for (int frame = 0; frame < 6; ++frame) {
        app.RunFrames(1);
        // One character per frame: "x" when the object is off, "h" when it is on but its renderer
        // is disabled, otherwise the name of the texture shown. The object is asked first, since
        // its renderer's state says nothing once it is off.
        shown += quad.Object().ActiveFlag() ? (quad.Enabled() ? Shown(quad) : "h") : "x";
    }
    // Hidden for `wait` frames, then elements 1 to 3, then the object off.
    EXPECT_EQ(shown, "hh123x");
    EXPECT_TRUE(app.HasLogLine("inicie00False"));
    EXPECT_TRUE(app.HasLogLine("termine00False"));

    // Shown again later: the starting steps do not run again, nothing moves until `start`.
    quad.Object().SetActive(true);
    Frames(3);
    EXPECT_EQ(Shown(quad), "3");
    EXPECT_TRUE(quad.Object().ActiveFlag());
    // From the counters as they were left: the wait again, then the frames.
    once.start = true;
    // `wait` is still 2, so two frames leave the old picture 3 in place and the third one shows
    // element 1.
    Frames(2);
    EXPECT_EQ(Shown(quad), "3");
    Frames(1);
    EXPECT_EQ(Shown(quad), "1");
}

TEST_F(FlipBookTest, AnimatedPlaneDelayedWithoutAWaitShowsElementOneAtOnce) {
    platform::QuadRenderer& quad = Quad("splash");
    AnimatedPlaneDelayed& once = quad.Object().Attach<AnimatedPlaneDelayed>();
    // Of two elements only element 1 is played, and it is also the last, so the object goes off on
    // the very next frame.
    once.frames = MakeFrames(2);
    Show();
    Frames(1);
    EXPECT_TRUE(quad.Enabled());
    EXPECT_EQ(Shown(quad), "1");
    Frames(1);
    EXPECT_FALSE(quad.Object().ActiveFlag());
}

TEST_F(FlipBookTest, AnimatedProjectorSlidesItsPictureWhileItsFramesGoBackAndForth) {
    SceneObject& caustics = Create("caustics");
    platform::Projector& projector = caustics.Attach<platform::Projector>();
    projector.material = std::make_shared<platform::Material>();
    AnimatedProjector& flip = caustics.Attach<AnimatedProjector>();
    flip.frames = MakeFrames(3);
    flip.fps = 60;
    Show();
    std::string shown;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        shown += projector.material->MainTexture()->name;
    }
    EXPECT_EQ(shown, "01210");
    // The slide goes on at each of the five frames, -0.005 each and -0.025 in all, and does not
    // turn back when the pictures do.
    EXPECT_NEAR(projector.material->MainTextureOffset().x, -0.005f * 5, 1e-6);
    EXPECT_EQ(projector.material->MainTextureOffset().y, 0.0f);
}

TEST_F(FlipBookTest, SetRenderQueueSetsTheQueuesOfItsRenderersOwnMaterialsByIndex) {
    auto shared = std::make_shared<platform::Material>();
    platform::QuadRenderer& three = Quad("clouds");
    // The same material fills two slots here and both slots of `two`, so a queue written to it
    // directly would show up in the other slots and on the other renderer.
    three.SetMaterials({shared, shared, std::make_shared<platform::Material>()});
    three.Object().Attach<SetRenderQueue>();
    platform::QuadRenderer& two = Quad("sea");
    two.SetMaterials({shared, shared});
    SetRenderQueue& many = two.Object().Attach<SetRenderQueue>();
    // One queue more than `two` has materials: 2300 finds no slot and must be passed over.
    many.m_queues = {2100, 2200, 2300};
    Show();
    // `m_queues` was left as it comes, which sets the first material alone; the others keep the
    // geometry queue.
    EXPECT_EQ(three.Materials()[0]->renderQueue, 3000);
    EXPECT_EQ(three.Materials()[1]->renderQueue, platform::renderQueueGeometry);
    EXPECT_EQ(three.Materials()[2]->renderQueue, platform::renderQueueGeometry);
    EXPECT_EQ(two.Materials()[0]->renderQueue, 2100);
    EXPECT_EQ(two.Materials()[1]->renderQueue, 2200);
    // Its own copies: the shared material is untouched.
    EXPECT_EQ(shared->renderQueue, platform::renderQueueGeometry);
}

} // namespace
} // namespace scenetest
