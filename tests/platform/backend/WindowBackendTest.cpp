#include "platform/backend/WindowBackend.h"

#include "BackendTestHelpers.h"
#include "platform/backend/ScreenAwake.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace platform {
namespace {

// SDL's dummy video driver: a real window object and event queue without a display.
class WindowBackendTest : public testing::Test {
protected:
    static WindowOptions Options() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowOptions options;
        options.fontPath = backendtest::FontPath();
        return options;
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    WindowBackend window{Options()};
};

TEST_F(WindowBackendTest, OpensPhoneShapedAndDraws) {
    EXPECT_EQ(window.Screen(), (ScreenSize{450, 800}));
    Renderer& renderer = window.GetRenderer();
    EXPECT_EQ(renderer.Width(), 450);
    renderer.BeginFrame(Color(0, 0, 1));
    Texture shot = renderer.ReadPixels();
    EXPECT_EQ(backendtest::PixelAt(shot, 10, 10), (backendtest::Rgba{0, 0, 255, 255}));
    renderer.EndFrame();
}

TEST_F(WindowBackendTest, QueuedEventsBecomeTheFramesInput) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 40;
    down.button.y = 60;
    Push(down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RIGHT;
    Push(key);
    window.InputStep(1.0f / 60.0f, 0.0);
    const Input& input = window.GetInput();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.TouchAt(0).phase, TouchPhase::Down);
    EXPECT_EQ(input.TouchAt(0).position, Vec2(40, 60));
    EXPECT_TRUE(input.HasReaderGesture(ReaderGesture::Next));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window.InputStep(1.0f / 60.0f, 0.1);
    EXPECT_TRUE(window.QuitRequested());
}

TEST_F(WindowBackendTest, ResizingTheWindowIsReportedWithTheNewSize) {
    SDL_SetWindowSize(window.NativeWindow(), 300, 500);
    window.InputStep(1.0f / 60.0f, 0.0);
    EXPECT_EQ(window.Screen(), (ScreenSize{300, 500}));
    EXPECT_EQ(window.GetInput().Resized(), (ScreenSize{300, 500}));
}

TEST_F(WindowBackendTest, ScreenCanBeKeptAwake) {
    KeepScreenAwake(true);
    EXPECT_TRUE(IsScreenKeptAwake());
    KeepScreenAwake(false);
    EXPECT_FALSE(IsScreenKeptAwake());
}

} // namespace
} // namespace platform
