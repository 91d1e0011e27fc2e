/*
 * Checks that attaching an offscreen backend to an engine provides the Input and Renderer
 * services, and that frames then draw through the callback given to AttachBackend until the
 * backend is detached. A scripted tap goes in through the backend, the callback sees it as
 * touches, and the result is read back as pixels.
 */
#include "platform/compose/EngineHooks.h"

#include "platform/backend/BackendTestHelpers.h"
#include "platform/backend/OffscreenBackend.h"
#include "platform/core/Services.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

TEST(EngineHooksTest, FrameTakesTheBackendsInputAndDrawsThroughIt) {
    testsupport::TestApp app;
    OffscreenBackend backend({32, 32}, backendtest::FontPath());
    std::vector<TouchPhase> seenWhileDrawing;
    AttachBackend(
        app.Engine(), backend,
        [&seenWhileDrawing](Renderer& renderer) {
            const Input& input = Services::Get<Input>();
            for (const Touch& touch : input.Touches()) {
                seenWhileDrawing.push_back(touch.phase);
            }
            renderer.DrawQuad(nullptr, {Vec2{0, 0}, Vec2{16, 0}, Vec2{16, 32}, Vec2{0, 32}}, {},
                              Color(0, 1, 0));
        },
        Color(0, 0, 1));
    EXPECT_EQ(&Services::Get<Renderer>(), &backend.GetRenderer());

    backend.Script().Tap({5, 5});
    app.RunFrames(3);
    // Comparing the whole list over three frames also proves that neither phase is reported twice.
    EXPECT_EQ(seenWhileDrawing, (std::vector<TouchPhase>{TouchPhase::Down, TouchPhase::Up}));
    Texture shot = backend.GetRenderer().ReadPixels();
    // The quad covers x from 0 to 16, so x = 4 is green, while x = 28 keeps the blue passed to
    // AttachBackend.
    EXPECT_EQ(backendtest::PixelAt(shot, 4, 4), (backendtest::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(backendtest::PixelAt(shot, 28, 4), (backendtest::Rgba{0, 0, 255, 255}));

    DetachBackend(app.Engine(), backend);
    EXPECT_FALSE(Services::Has<Input>());
    EXPECT_FALSE(Services::Has<Renderer>());
    backend.Script().Tap({5, 5});
    app.RunFrames(2);
    EXPECT_EQ(seenWhileDrawing.size(), 2u);
}

} // namespace
} // namespace platform
