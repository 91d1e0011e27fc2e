// The AR screen when its camera cannot be opened: a clear notice instead of a black picture.
#include "ar/CameraProblemNotice.h"

#include "ARTestKit.h"
#include "platform/ui/Text.h"

namespace artest {
namespace {

class CameraProblemNoticeTest : public ARTest {};

TEST_F(CameraProblemNoticeTest, ShowsWhenTheCameraCannotBeOpened) {
    camera->opens = false;
    OpenAR();
    RunFrames(2);
    EXPECT_TRUE(Shown("CameraProblemCard"));
    EXPECT_EQ(Find("CameraProblemText").FindComponent<platform::Text>()->text, cameraProblemText);
}

TEST_F(CameraProblemNoticeTest, ShowsWhenTheCameraStopsAndGoesWhenItIsBack) {
    OpenAR();
    RunFrames(2);
    ASSERT_TRUE(camera->IsRunning());
    ASSERT_FALSE(Shown("CameraProblemCard"));
    camera->Stop(); // unplugged
    RunFrames(1);
    EXPECT_TRUE(Shown("CameraProblemCard"));
    camera->Start();
    RunFrames(1);
    EXPECT_FALSE(Shown("CameraProblemCard"));
}

} // namespace
} // namespace artest
