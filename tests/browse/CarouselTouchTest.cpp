// Touch on the swipe carousel: drags follow the finger, releases settle or coast, taps centre a
// side item and open the centred one.
#include "BrowseTestKit.h"
#include "app/AppSettings.h"
#include "app/DataValuesBetweenScenes.h"
#include "app/TestTouches.h"
#include "browse/SubMenuItem.h"
#include "support/AppFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using browsetest::CarouselRig;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays scripted touches on a row of five items and reads the row's position afterwards. Showing
// MainUI runs the scene's builder, which fills rig, so the rig is usable only after that. A touch
// is merely queued by Swipe or a tap and takes effect as frames run. Position 1 centres item 0, so
// item i is centred at i + 1. What a tap opened is read from the active scene, the scene stack and
// the device's opened addresses.
class CarouselTouchTest : public testing::Test {
protected:
    CarouselTouchTest() {
        fx.AddScene("MainUI", [this](platform::Scene& scene) {
            rig = std::make_unique<CarouselRig>(scene, 5);
        });
        fx.AddScene("BilleteMain", [](platform::Scene& scene) { scene.CreateObject("viewer"); });
        fx.ShowScene("MainUI");
        // Makes the last of the five items the previous-families one, so the others open the
        // viewer.
        DataValuesBetweenScenes::instance().indexBilletesFamPasadas = 4;
        fx.RunFrames(1);
    }

    void Play(int frames = 40) { fx.RunFrames(frames); }
    void Swipe(float fromX, float toX, float seconds) {
        touches.Script().Swipe({fromX, 960}, {toX, 960}, seconds);
    }
    // The spot is worked out when this is called, so a moving row must come to rest first.
    void TapItem(int index) {
        touches.Script().Tap(browsetest::OnScreen(rig->items[index]->Object()));
    }

    testsupport::AppFixture fx;
    // Takes the engine from fx, which therefore has to be declared before it.
    apptest::TestTouches touches{fx.Engine()};
    std::unique_ptr<CarouselRig> rig;
};

TEST_F(CarouselTouchTest, ADragMovesTheRowWithTheFingerAndASlowReleaseSettles) {
    Swipe(900, 340, 28.0f / 60.0f); // 28 moves of 20 pixels
    // Enough frames for the 28 moves, but read before the row has settled: 560 / 60 x 0.15 = 1.4,
    // so the position is 2.4.
    fx.RunFrames(29);
    EXPECT_NEAR(rig->P(), 1.0f + 560.0f / 60.0f * 0.15f, 1e-3); // finger left: next items come in
    Play();
    // 2.4 settles on the nearest whole position, 2, which is item 1.
    EXPECT_FLOAT_EQ(rig->P(), 2.0f);
    EXPECT_EQ(rig->menu->actualIndex(), 1);

    // 300 / 60 x 0.15 = 0.75, so the row goes from 2 to 1.25 and settles on 1.
    Swipe(300, 600, 15.0f / 60.0f); // finger right: back by 0.75
    Play();
    EXPECT_FLOAT_EQ(rig->P(), 1.0f);
}

TEST_F(CarouselTouchTest, WithoutTheSnapASlowDragStaysWhereTheFingerLeftIt) {
    rig->menu->SetCanLookToClosest(false);
    Swipe(900, 340, 28.0f / 60.0f);
    Play();
    EXPECT_NEAR(rig->P(), 2.4f, 1e-3);
}

TEST_F(CarouselTouchTest, AFlickCoastsFurtherThanTheDragThenSettles) {
    rig->Swipes().handleFlicks = false;
    Swipe(1000, 40, 1.0f / 60.0f);
    Play();
    EXPECT_FLOAT_EQ(rig->P(), 3.0f); // 2.4 of drag, settled back

    rig->Swipes().handleFlicks = true;
    // Back to the first item, so both swipes start from the same place and only the coast differs.
    rig->menu->UpdateCurrentMenuPosition(1.0f);
    Swipe(1000, 40, 1.0f / 60.0f);
    Play();
    // 1 + 2.4 + 1.28 = 4.68, and the nearest item is at 5.
    EXPECT_FLOAT_EQ(rig->P(), 5.0f); // 2.4 + a coast of 4 x 0.32, then the last item
    EXPECT_THAT(fx.Engine().ActiveSceneName(), "MainUI");
}

TEST_F(CarouselTouchTest, ATapCentresASideItemAndASecondTapOpensIt) {
    TapItem(2);
    Play(3);
    // The first tap has been handled by now, and it only started the scroll.
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "MainUI");
    Play(12);
    EXPECT_TRUE(rig->menu->MenuCentred(*rig->items[2]));
    EXPECT_EQ(rig->menu->actualIndex(), 2);

    int othersTold = 0;
    for (Trevlin::MenuItem* item : rig->items) {
        item->OnOtherMenuClick.Add(*item, [&othersTold] { ++othersTold; });
    }
    TapItem(2);
    Play(3);
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "BilleteMain");
    EXPECT_THAT(DataValuesBetweenScenes::instance().stackScenes, ElementsAre("MainUI"));
    // All five items listen, the tapped one too, so four calls mean that it was left out.
    EXPECT_EQ(othersTold, 4);
}

TEST_F(CarouselTouchTest, TheCentredPreviousFamiliesItemOpensItsPage) {
    // Item 0 is centred from the start, so a single tap is enough to open it.
    DataValuesBetweenScenes::instance().indexBilletesFamPasadas = 0;
    TapItem(0);
    Play(3);
    EXPECT_THAT(fx.Device().openedUrls,
                ElementsAre(AppSettings::Current().previousFamiliesPageUrl));
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "MainUI");
}

TEST_F(CarouselTouchTest, TheReleaseOfASwipeIsNotATap) {
    Swipe(640, 520, 6.0f / 60.0f); // ends over the centred item, which moved a little
    Play();
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "MainUI");
    // 120 pixels move the row by 0.3, to 1.3, and it settles back on 1.
    EXPECT_FLOAT_EQ(rig->P(), 1.0f);
}

TEST_F(CarouselTouchTest, TapsAreIgnoredWhileTapHandlingIsOff) {
    // Item 0 is centred, so this tap would open it if handling were on.
    rig->Taps().handleTouches = false;
    TapItem(0);
    Play(3);
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "MainUI");
    rig->Taps().handleTouches = true;
    rig->Taps().requireMenuItemToBeCentredForSelectiion = false;
    TapItem(1); // scrolls and opens at once
    Play(3);
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "BilleteMain");
}

TEST_F(CarouselTouchTest, APartOfTheCentredItemTakesATapOverItsOwnCollider) {
    // Keeps the carousel's own tap handling from opening the item under the part.
    rig->Taps().handleTouches = false;
    platform::SceneObject& part = fx.Engine().CreateObject("Part", &rig->items[0]->Object());
    part.SetLocalScale({0.5f, 0.5f, 1});
    part.Attach<platform::BoxCollider>();
    auto& sub = part.Attach<Trevlin::SubMenuItem>();
    sub.OwnerMenu = rig->items[0];
    int taps = 0;
    sub.OnClick.Add(platform::noOwner, [&taps] { ++taps; });

    touches.Script().Tap(browsetest::OnScreen(part));
    Play(3);
    EXPECT_EQ(taps, 1);
    touches.Script().Tap(browsetest::OnScreen(part) + platform::Vec2{200, 0}); // beside the part
    Play(3);
    EXPECT_EQ(taps, 1);
    // Position 2 centres item 1, so the part's owner is off centre and the tap on the part must
    // not count.
    rig->menu->UpdateCurrentMenuPosition(2.0f); // its item no longer centred
    touches.Script().Tap(browsetest::OnScreen(part));
    Play(3);
    EXPECT_EQ(taps, 1);
}

} // namespace
