/*
 * Draws two immediate-mode buttons through an offscreen engine and checks both their pixels and
 * how they react to scripted taps. The component records each click by label in a list owned by
 * the fixture, so a test can scripts input, run a few frames and compare the list. Clicks
 * accumulate within a test.
 */
#include "platform/ui/ImmediateGui.h"

#include "OffscreenRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

using uitest::OffscreenRig;

// Two buttons, one above the other, as a sound player shows them.
class TwoButtons : public ImmediateGuiComponent {
public:
    std::vector<std::string>* clicks = nullptr;
    void OnGui(ImmediateGui& gui) override {
        if (gui.Button({10, 10, 80, 30}, "Pause")) {
            clicks->push_back("Pause");
        }
        if (gui.Button({10, 60, 80, 30}, "Continue")) {
            clicks->push_back("Continue");
        }
    }
};

class ImmediateGuiTest : public ::testing::Test {
protected:
    // The body runs after all members exist, so the list's address is valid before the first frame
    // calls OnGui, which dereferences it.
    ImmediateGuiTest() : rig(120, 100) { buttons.clicks = &clicks; }

    OffscreenRig rig;
    TwoButtons& buttons = rig.Create("player").Attach<TwoButtons>();
    std::vector<std::string> clicks;
};

TEST_F(ImmediateGuiTest, ButtonsArePaintedOverTheSceneWhereTheyAre) {
    const Texture shot = rig.Shot();
    // The button's grey face inside, its light edge around it, the black screen outside.
    const uitest::Rgba face = OffscreenRig::PixelAt(shot, 15, 20);
    EXPECT_GT(face[0], 40);
    EXPECT_LT(face[0], 90);
    // x = 9 lies one pixel left of the rectangle, which starts at x = 10.
    EXPECT_GT(OffscreenRig::PixelAt(shot, 9, 25)[0], 150);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 100, 50), (uitest::Rgba{0, 0, 0, 255}));
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 15, 50), (uitest::Rgba{0, 0, 0, 255}));
}

TEST_F(ImmediateGuiTest, ATapOnAButtonClicksItOnceAndATapElsewhereNothing) {
    rig.backend.Script().Tap({50, 75});
    rig.app.RunFrames(4);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Continue"}));
    // y = 50 falls in the gap between Pause, ending at 40, and Continue, starting at 60.
    rig.backend.Script().Tap({50, 50});
    rig.app.RunFrames(4);
    EXPECT_EQ(clicks.size(), 1u);
    rig.backend.Script().Tap({20, 20});
    rig.app.RunFrames(4);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Continue", "Pause"}));
}

TEST_F(ImmediateGuiTest, APressThatLeavesTheButtonDoesNotClick) {
    // The press starts inside Pause and ends right of both buttons, whose right edge is x = 90.
    rig.backend.Script().Swipe({20, 20}, {110, 90}, 0.1f);
    rig.app.RunFrames(12);
    EXPECT_TRUE(clicks.empty());
    buttons.SetEnabled(false);
    rig.backend.Script().Tap({20, 20});
    rig.app.RunFrames(4);
    EXPECT_TRUE(clicks.empty());
}

} // namespace
} // namespace platform
