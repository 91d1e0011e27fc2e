/*
 * Turns the note over through its real buttons and watches the rotation, the two sides and the
 * button locks frame by frame. SetUp opens the viewer with the front showing and collects the
 * components, so each test begins with a click. Both sides are active during a turn, their group
 * opacity decides which is drawn, and the side turned away is deactivated once the turn ends.
 */
#include "viewer/RotateObject.h"

#include "ViewerFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "viewer/BilleteManager.h"

namespace viewertest {
namespace {

class RotateObjectTest : public ViewerTest {
protected:
    void SetUp() override {
        OpenViewer();
        rotate = Note().FindComponent<RotateObject>();
        manager = Note().FindComponent<BilleteManager>();
        flip = Find("FlipButton").FindComponent<platform::Button>();
        uv = Find("ShowUVButton").FindComponent<platform::Button>();
    }
    float YAngle() { return Note().WorldRotation().ToEuler().y; }
    // Runs a little beyond the duration so that the closing step, which hides a side and unlocks
    // the buttons, has also happened.
    void FinishTurn() { RunSeconds(rotate->duration + 0.1f); }

    RotateObject* rotate = nullptr;
    BilleteManager* manager = nullptr;
    platform::Button* flip = nullptr;
    platform::Button* uv = nullptr;
};

TEST_F(RotateObjectTest, AFlipTurnsToTheBackWithTheButtonsLockedMeanwhile) {
    flip->Click();
    EXPECT_FALSE(flip->interactable);
    EXPECT_FALSE(uv->interactable);
    EXPECT_TRUE(FrontSide().ActiveFlag());
    EXPECT_TRUE(BackSide().ActiveFlag());
    EXPECT_TRUE(uv->Object().ActiveFlag());
    // Changes on the click, ahead of the rotation, so it names the side being turned to.
    EXPECT_FALSE(rotate->showingFront);

    RunFrames(3);
    EXPECT_FALSE(flip->interactable);
    flip->Click(); // locked: no second turn starts
    FinishTurn();
    EXPECT_NEAR(YAngle(), 180.0f, 0.01f);
    EXPECT_FALSE(manager->IsBillObverse());
    EXPECT_FALSE(FrontSide().ActiveFlag());
    EXPECT_TRUE(BackSide().ActiveFlag());
    EXPECT_TRUE(flip->interactable);
    EXPECT_TRUE(uv->interactable);
    EXPECT_TRUE(uv->Object().ActiveFlag());
}

TEST_F(RotateObjectTest, FlippingTwiceComesBackToTheStart) {
    flip->Click();
    FinishTurn();
    flip->Click();
    FinishTurn();
    EXPECT_TRUE(manager->IsBillObverse());
    // Compares whole rotations, since a full turn may read as 0 or 360 degrees in Euler angles.
    EXPECT_LT(platform::Angle(Note().WorldRotation(), platform::Quat::Identity()), 0.01f);
    EXPECT_TRUE(FrontSide().ActiveFlag());
    EXPECT_FALSE(BackSide().ActiveFlag());
    EXPECT_FALSE(uv->Object().ActiveFlag());
    EXPECT_TRUE(rotate->showingFront);
}

TEST_F(RotateObjectTest, FlippingUnderUltravioletLightRestoresTheBackFirst) {
    flip->Click();
    FinishTurn();
    uv->Click();
    ASSERT_TRUE(manager->GetShowingUV());
    flip->Click();
    // No frame has run since the click: the ultraviolet picture is replaced before the turn
    // begins, not during it.
    EXPECT_FALSE(manager->GetShowingUV());
    EXPECT_EQ(BackSide().FindComponent<platform::Image>()->sprite.texture,
              manager->spriteBack.texture);
    EXPECT_TRUE(BackSide().Child(0).ActiveFlag());
    FinishTurn();
    EXPECT_TRUE(manager->IsBillObverse());
    EXPECT_FALSE(uv->Object().ActiveFlag());
}

TEST_F(RotateObjectTest, TheTurnStartsFastAndSlowsDown) {
    flip->Click();
    std::vector<float> angles{YAngle()};
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        // The angle from the unturned note grows from 0 to 180 without wrapping, so neighbouring
        // entries can be subtracted.
        angles.push_back(platform::Angle(Note().WorldRotation(), platform::Quat::Identity()));
    }
    const float firstStep = angles[2] - angles[1];
    const float lateStep = angles[25] - angles[24];
    EXPECT_GT(firstStep, 0.0f);
    // The second frame's step against the twenty-fifth: easing out must make the early one over
    // three times larger.
    EXPECT_GT(firstStep, 3.0f * lateStep);
    for (std::size_t i = 2; i < angles.size(); ++i) {
        EXPECT_GE(angles[i] + 1e-3f, angles[i - 1]) << "the turn never goes back, frame " << i;
    }
}

TEST_F(RotateObjectTest, DuringTheTurnOnlyTheSideFacingTheViewerIsDrawn) {
    auto alpha = [](platform::SceneObject& side) {
        return side.FindComponent<platform::UiGroup>()->alpha;
    };
    flip->Click();
    EXPECT_EQ(alpha(FrontSide()), 1.0f);
    EXPECT_EQ(alpha(BackSide()), 0.0f);
    // Past 90 degrees the back faces the viewer; staying below 179 catches the turn while both
    // sides are still active.
    ASSERT_TRUE(RunUntil([&] { return YAngle() > 100.0f && YAngle() < 179.0f; }, 120));
    EXPECT_EQ(alpha(FrontSide()), 0.0f);
    EXPECT_EQ(alpha(BackSide()), 1.0f);
    FinishTurn();
    EXPECT_EQ(alpha(BackSide()), 1.0f);
}

} // namespace
} // namespace viewertest
