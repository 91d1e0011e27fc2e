/*
 * Checks the scripted camera other tests rely on: it shows a given frame between Start and Stop,
 * counts those calls and records torch requests.
 */
#include "platform/ar/FakeCamera.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FakeCameraTest, ShowsItsFrameOnlyWhileRunning) {
    auto frame = std::make_shared<Texture>();
    frame->width = 4;
    frame->height = 3;
    FakeCamera camera(frame);
    EXPECT_EQ(camera.LatestFrame(), nullptr);
    EXPECT_TRUE(camera.Start());
    EXPECT_EQ(camera.LatestFrame(), frame);
    camera.Stop();
    EXPECT_EQ(camera.LatestFrame(), nullptr);
    EXPECT_EQ(camera.starts, 1);
    EXPECT_EQ(camera.stops, 1);
}

TEST(FakeCameraTest, TorchFollowsRequestsWhenThereIsOne) {
    struct Case {
        bool hasTorch;
        bool onAfterRequest;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        FakeCamera camera(nullptr, c.hasTorch);
        camera.Start();
        camera.SetTorch(true);
        // A camera without a torch stays dark, yet the request is still recorded, as the last
        // check of the loop shows.
        EXPECT_EQ(camera.TorchOn(), c.onAfterRequest) << c.hasTorch;
        camera.Stop(); // leaving the AR screen turns the torch off
        EXPECT_FALSE(camera.TorchOn());
        // Stop puts the torch out without adding an entry, so the list holds just the caller's own
        // request.
        EXPECT_EQ(camera.torchRequests, std::vector<bool>{true});
    }
}

} // namespace
} // namespace platform
