#include "viewer/TextPanelSlide.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiRect.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <ostream>

namespace viewertest {
namespace {

struct SlideCase {
    const char* name;
    float startX;
    // Frames the text part moves before it snaps to rest.
    int movingFrames;
};

// Printed by its name, so that the test's name reads as words rather than raw bytes.
void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.name;
}

class TextPanelSlideTest : public testing::TestWithParam<SlideCase> {
protected:
    // 1/50 s a frame: 20 units a frame at 1000 units a second.
    testsupport::TestApp app{0.02f};
};

TEST_P(TextPanelSlideTest, MovesLeftUntilItIsNoLongerRightOfHalfItsStartThenRests) {
    const SlideCase& c = GetParam();
    platform::SceneObject& text = app.Engine().CreateObject("goMaskR");
    // Without a parent rectangle the anchored position is the local position.
    platform::EnsureUiRect(text).SetPivotOffset({c.startX, 7.0f});
    app.RunFrames(1);

    TextPanelStart start = TakeTextPanelStart(text);
    ASSERT_NE(start.rect, nullptr);
    EXPECT_EQ(&start.rect->Object(), &text);
    EXPECT_EQ(start.position, (platform::Vec3{c.startX, 7.0f, 0.0f}));
    EXPECT_EQ(start.goal, (platform::Vec3{c.startX * 0.5f, 7.0f, 0.0f}));
    start.rect->SetPivotOffset({30.0f, 40.0f});

    int moves = 0;
    float previousX = c.startX;
    while (SlideTextPanel(*start.rect, start.position, start.goal, 1000.0f)) {
        ++moves;
        ASSERT_LE(moves, 100) << "the slide never ends";
        EXPECT_FLOAT_EQ(start.position.x, previousX - 20.0f);
        EXPECT_EQ(text.LocalPosition(), start.position);
        previousX = start.position.x;
    }
    EXPECT_EQ(moves, c.movingFrames);
    EXPECT_LE(start.position.x, start.goal.x);
    EXPECT_EQ(start.rect->PivotOffset(), (platform::Vec2{0.0f, 0.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextPanelSlideTest,
    testing::Values(SlideCase{"FromTheRight", 400.0f, 10}, SlideCase{"PartOfAStep", 410.0f, 11},
                    // Not right of its goal: it snaps to rest at once.
                    SlideCase{"AtTheOrigin", 0.0f, 0}, SlideCase{"FromTheLeft", -100.0f, 0}),
    [](const testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

} // namespace
} // namespace viewertest
