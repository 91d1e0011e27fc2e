// The swipe carousel: spacing, scroll position and its readings, the layout curve, and the
// scroll animations.
#include "BrowseTestKit.h"
#include "app/DataValuesBetweenScenes.h"
#include "support/AppFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using browsetest::CarouselRig;

class MenuTest : public testing::Test {
protected:
    platform::Scene& Scene() { return fx.Engine().ActiveScene(); }
    testsupport::AppFixture fx;
};

TEST_F(MenuTest, RoundingTakesHalvesToTheEvenInteger) {
    const struct {
        float value;
        int rounded;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {0.4f, 0}, {1.6f, 2}, {-1.5f, -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(Trevlin::RoundToInt(c.value), c.rounded) << c.value;
    }
}

TEST_F(MenuTest, SpacingIsFlooredToHalvesWhenEnabled) {
    const struct {
        float given;
        float used;
    } cases[] = {{1.3f, 1.0f}, {0.7f, 0.5f}, {1.0f, 1.0f}, {2.25f, 2.0f}};
    for (const auto& c : cases) {
        CarouselRig rig(Scene(), 3, false);
        rig.menu->distanceBetweenMenus = c.given;
        rig.menu->SetEnabled(true);
        EXPECT_FLOAT_EQ(rig.menu->distanceBetweenMenus, c.used) << c.given;
        EXPECT_FLOAT_EQ(rig.menu->_maxMenuPosition, c.used * 4) << c.given;
    }
}

TEST_F(MenuTest, IndexAndOffsetFollowThePosition) {
    CarouselRig rig(Scene(), 7);
    EXPECT_FLOAT_EQ(rig.menu->_maxMenuPosition, 8.0f);
    const struct {
        float p;
        int index;
        float offset;
    } cases[] = {{0.0f, -1, 0.0f}, {0.4f, -1, 0.4f},  {1.0f, 0, 0.0f}, {2.5f, 1, 0.5f},
                 {3.5f, 3, 0.5f},  {3.25f, 2, 0.25f}, {7.6f, 7, 0.4f}, {8.0f, 7, 0.0f}};
    for (const auto& c : cases) {
        rig.menu->UpdateCurrentMenuPosition(c.p);
        EXPECT_EQ(rig.menu->actualIndex(), c.index) << c.p;
        EXPECT_FLOAT_EQ(rig.menu->actualOffset(), c.offset) << c.p;
    }
}

TEST_F(MenuTest, ItStartsOnTheActiveBillOrTheStartingItem) {
    {
        CarouselRig rig(Scene(), 5, false);
        rig.menu->startingMenuItem = 9;
        rig.menu->SetEnabled(true);
        EXPECT_EQ(rig.menu->startingMenuItem, 5); // clamped to the items
        EXPECT_FLOAT_EQ(rig.P(), 5.0f);
    }
    auto bill = browsetest::MakeBill(3, 100);
    bill->index = 2;
    DataValuesBetweenScenes::instance().activeBill = bill;
    CarouselRig rig(Scene(), 5);
    EXPECT_EQ(rig.menu->startingMenuItem, 3);
    EXPECT_EQ(rig.menu->actualIndex(), 2);
    EXPECT_EQ(rig.X(2), 0.0f);
}

TEST_F(MenuTest, LayoutBendsTheRowAndBringsTheCentredItemForward) {
    CarouselRig rig(Scene(), 7);
    rig.menu->UpdateCurrentMenuPosition(1.0f); // item 0 centred
    rig.menu->LayOut();
    EXPECT_FLOAT_EQ(rig.X(0), 0.0f);
    EXPECT_FLOAT_EQ(rig.Z(0), -0.5f);
    EXPECT_FLOAT_EQ(rig.X(1), 1.0f);
    EXPECT_FLOAT_EQ(rig.X(3), std::sqrt(5.0f)); // three units out
    EXPECT_FLOAT_EQ(rig.Z(3), 0.0f);
    rig.menu->UpdateCurrentMenuPosition(1.25f);
    rig.menu->LayOut();
    EXPECT_FLOAT_EQ(rig.X(0), -0.25f);
    EXPECT_FLOAT_EQ(rig.Z(0), -0.25f);
    rig.menu->UpdateCurrentMenuPosition(2.5f);
    rig.menu->LayOut();
    EXPECT_FLOAT_EQ(rig.Z(1), 0.0f); // half a unit away: back in the row
    EXPECT_FLOAT_EQ(rig.X(1), -0.5f);
    EXPECT_FLOAT_EQ(rig.X(2), 0.5f);
}

TEST_F(MenuTest, AMissingItemIsReportedAndSkipped) {
    CarouselRig rig(Scene(), 2, false);
    rig.menu->preconfigure = false;
    rig.menu->menuItems = {rig.items[0], nullptr, rig.items[1]};
    rig.menu->SetEnabled(true);
    EXPECT_TRUE(fx.App().HasErrorContaining("Menu item not set in inspector"));
    // The empty entry still takes its place in the row.
    EXPECT_FLOAT_EQ(rig.X(0), 0.0f);
    EXPECT_FLOAT_EQ(rig.X(1), std::sqrt(3.0f));
}

TEST_F(MenuTest, AnimatingToAnItemUndoesTheCurveInAFifthOfASecondEasingOut) {
    CarouselRig rig(Scene(), 7);
    ASSERT_FLOAT_EQ(rig.X(3), std::sqrt(5.0f));
    rig.menu->AnimateToTargetItem(*rig.items[3]);
    fx.RunFrames(6); // 0.1 s: halfway in time
    EXPECT_NEAR(rig.P(), 1.0f + 3.0f * (1.0f - 0.125f), 1e-4);
    fx.RunFrames(6);
    EXPECT_NEAR(rig.P(), 4.0f, 1e-5); // moved by (5 + 1) / 2
    fx.RunFrames(1);
    EXPECT_TRUE(rig.menu->MenuCentred(*rig.items[3]));
    EXPECT_EQ(rig.menu->actualIndex(), 3);
}

// With hundreds of items the layout follows (and draws) only those within reach of the centre;
// the rest stay beyond the reach, and one asked for is placed where it belongs.
TEST_F(MenuTest, OnlyItemsNearTheCentreAreFollowedAndDrawn) {
    constexpr int count = 300;
    const int reach = static_cast<int>(Trevlin::Menu::layoutReach);
    CarouselRig rig(Scene(), count);
    const auto drawn = [&rig](int i) {
        return rig.items[static_cast<std::size_t>(i)]
            ->Object()
            .FindComponent<platform::QuadRenderer>()
            ->Enabled();
    };
    const auto expectFollowed = [&](int centre) {
        for (int i = 0; i < count; ++i) {
            const float exact = Trevlin::CurveX(static_cast<float>(i - centre));
            if (std::abs(i - centre) <= reach) {
                EXPECT_TRUE(drawn(i)) << i;
                EXPECT_FLOAT_EQ(rig.X(i), exact) << i;
            } else {
                EXPECT_FALSE(drawn(i)) << i;
                // Where it was last placed: beyond the reach, far off the screen.
                EXPECT_GE(std::abs(rig.X(i)), Trevlin::CurveX(static_cast<float>(reach))) << i;
            }
        }
    };
    expectFollowed(0);
    rig.menu->UpdateCurrentMenuPosition(151.0f); // item 150 centred
    expectFollowed(150);
    EXPECT_EQ(rig.menu->GetClosestMenuItem(), rig.items[150]);

    // Far beyond the reach: placed before the scroll sets out, so it lands centred.
    rig.menu->AnimateToTargetItem(*rig.items[10]);
    fx.RunFrames(13);
    EXPECT_TRUE(rig.menu->MenuCentred(*rig.items[10]));
    expectFollowed(10);
}

TEST_F(MenuTest, ACoastIsClampedToTheRangeAndThenSettles) {
    CarouselRig rig(Scene(), 4);
    rig.menu->UpdateCurrentMenuPosition(3.2f);
    rig.menu->Inertia(3.0f, 0.1f); // would pass the end at 5: stops there, after 0.3 s
    fx.RunFrames(18);
    EXPECT_FLOAT_EQ(rig.P(), 5.0f);
    fx.RunFrames(13); // the settle on the nearest item: the last one at 4
    EXPECT_FLOAT_EQ(rig.P(), 4.0f);
    rig.Swipes().lockToClosest = false;
    rig.menu->Inertia(-0.6f, 0.5f);
    fx.RunFrames(40);
    EXPECT_FLOAT_EQ(rig.P(), 3.4f); // no settling without the lock
}

TEST_F(MenuTest, ConstantMovesAtOnceWithinTheRange) {
    CarouselRig rig(Scene(), 2);
    rig.menu->Constant(-5.0f);
    EXPECT_FLOAT_EQ(rig.P(), 0.0f);
    rig.menu->Constant(1.25f);
    EXPECT_FLOAT_EQ(rig.P(), 1.25f);
    rig.menu->Constant(10.0f);
    EXPECT_FLOAT_EQ(rig.P(), 3.0f);
}

TEST_F(MenuTest, TheClosestItemIsTheNearestToTheCentreAndTheEarlierOnATie) {
    CarouselRig rig(Scene(), 3);
    rig.menu->UpdateCurrentMenuPosition(1.5f); // items 0 and 1 half a unit either side
    rig.menu->LayOut();
    EXPECT_EQ(rig.menu->GetClosestMenuItem(), rig.items[0]);
    rig.menu->UpdateCurrentMenuPosition(1.6f);
    rig.menu->LayOut();
    EXPECT_EQ(rig.menu->GetClosestMenuItem(), rig.items[1]);
    EXPECT_FALSE(rig.menu->MenuCentred(*rig.items[1]));
}

TEST_F(MenuTest, TheInstanceIsTheCarouselOfTheLoadedScene) {
    EXPECT_EQ(Trevlin::Menu::instance(), nullptr);
    CarouselRig rig(Scene(), 1);
    EXPECT_EQ(Trevlin::Menu::instance(), rig.menu);
    rig.object->Destroy();
    fx.RunFrames(1);
    EXPECT_EQ(Trevlin::Menu::instance(), nullptr);
}

} // namespace
