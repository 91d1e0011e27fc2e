/*
 * Rebuilds the viewer for several note widths and compares the flip button's offset and size each
 * time.
 */
#include "ViewerFixture.h"
#include "platform/ui/UiRect.h"

namespace viewertest {
namespace {

using FlipButtonPositionTest = ViewerTest;

TEST_F(FlipButtonPositionTest, StandsTwentyUnitsBesideHalfTheNoteWidth) {
    // Half the width is a whole number: 999 gives 499, plus 20 is 519, not 519.5.
    for (const auto& [width, offset] :
         std::vector<std::pair<int, float>>{{1000, 520.0f}, {999, 519.0f}, {780, 410.0f}}) {
        bill->width = width;
        OpenViewer();
        auto& rect = platform::EnsureUiRect(Find("FlipButton"));
        EXPECT_EQ(rect.LowerCornerOffset().x, offset) << width;
        EXPECT_EQ(rect.SizeOverAnchors().x, 120.0f) << width;
        EXPECT_EQ(rect.SizeOverAnchors().y, 120.0f) << width;
    }
}

} // namespace
} // namespace viewertest
