/*
 * Shows a circle with a fill in a small scene and checks where SetActiveIndicator puts the fill,
 * at once or by sliding over several frames. The fill's x tells the state: 0 is selected, and one
 * width to either side is not. The frame counts assume 60 frames a second.
 */
#include "tutorial/CircleIndicator.h"

#include "platform/core/Scene.h"
#include "platform/ui/UiRect.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr float fillWidth = 15.0f;
constexpr float slideSpeed = 30.0f;

class CircleIndicatorTest : public ::testing::Test {
protected:
    // The circle is set only when the scene is built, so the scene must be shown before the speed
    // is. The fill has to be the circle's first child, because FillX() looks for it there.
    CircleIndicatorTest() {
        app.AddScene("Circles", [this](platform::Scene& scene) {
            platform::SceneObject& mask = scene.CreateObject("Circle");
            platform::EnsureUiRect(mask).SetSizeOverAnchors({fillWidth, fillWidth});
            platform::SceneObject& fill = scene.CreateObject("Fill", &mask);
            platform::EnsureUiRect(fill).SetSizeOverAnchors({fillWidth, fillWidth});
            circle = mask.Attach<CircleIndicator>();
        });
        app.ShowScene("Circles");
        app.RunFrames(1);
        circle->SetSpeedFactor(slideSpeed);
    }

    float FillX() { return circle->Object().Child(0).LocalPosition().x; }

    testsupport::AppFixture app;
    platform::Ref<CircleIndicator> circle;
};

struct IndicatorCase {
    bool active;
    bool animation;
    bool isNext;
    // The call itself moves a slide by one step, which tests that count frames must include.
    float firstX; // right after the call (a slide has made its first step)
    float restX;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const IndicatorCase& c, std::ostream* out) {
    *out << (c.active ? "active" : "inactive") << (c.animation ? " animated" : " at once")
         << (c.isNext ? " next" : " back");
}

class CircleIndicatorStates : public CircleIndicatorTest,
                              public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(CircleIndicatorStates, PlacesOrSlidesTheFill) {
    const IndicatorCase& c = GetParam();
    circle->SetActiveIndicator(c.active, c.animation, c.isNext);
    EXPECT_NEAR(FillX(), c.firstX, 1e-4f);
    // A slide covers 15 units at 0.5 a frame, so it needs 30 steps; 60 frames leave ample room to
    // come to rest.
    app.RunFrames(60);
    EXPECT_FLOAT_EQ(FillX(), c.restX);
    EXPECT_EQ(circle->IsSelected(), c.restX == 0.0f);
}

constexpr float step = slideSpeed / 60.0f;

// An active fill sliding to the next starts at -15 and is at -14.5 after the call; an inactive one
// leaves 0 and is at 0.5. The last row differs from its animated counterpart: hidden at once, the
// fill rests at -15, not at 15.
INSTANTIATE_TEST_SUITE_P(Cases, CircleIndicatorStates,
                         ::testing::Values(IndicatorCase{true, false, true, 0.0f, 0.0f},
                                           IndicatorCase{true, false, false, 0.0f, 0.0f},
                                           IndicatorCase{true, true, true, -fillWidth + step, 0.0f},
                                           IndicatorCase{true, true, false, fillWidth - step, 0.0f},
                                           IndicatorCase{false, true, true, step, fillWidth},
                                           IndicatorCase{false, true, false, -step, -fillWidth},
                                           IndicatorCase{false, false, true, -fillWidth,
                                                         -fillWidth}));

// With the step made by the call, 28 frames give 29 steps and x = -0.5, just short of the end.
// Three more pass the 30 needed, so rounding cannot upset the result.
TEST_F(CircleIndicatorTest, SlideTakesHalfASecondAtTheDefaults) {
    circle->SetActiveIndicator(true, true, true);
    app.RunFrames(28);
    EXPECT_FALSE(circle->IsSelected());
    app.RunFrames(3);
    EXPECT_TRUE(circle->IsSelected());
}

// The first slide is still under way after five frames. If it kept running beside the second, the
// two would pull the fill apart and it would not rest at -15.
TEST_F(CircleIndicatorTest, NewSlideReplacesTheRunningOne) {
    circle->SetActiveIndicator(true, true, true);
    app.RunFrames(5);
    circle->SetActiveIndicator(false, true, false);
    app.RunFrames(60);
    EXPECT_FLOAT_EQ(FillX(), -fillWidth);
}

TEST_F(CircleIndicatorTest, CircleWithoutFillReportsAnError) {
    // Taking the fill out of the circle leaves it without a first child.
    circle->Object().Child(0).SetParent(nullptr);
    EXPECT_THROW(circle->SetActiveIndicator(true, false, true), std::runtime_error);
}

} // namespace
