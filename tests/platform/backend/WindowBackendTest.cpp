/*
 * Runs the window backend on SDL's dummy driver and checks that the app sees a fixed phone screen
 * whatever the window's size. Drawing is read back in phone pixels. Input goes the other way:
 * events pushed into SDL's queue are picked up by the next `InputStep`, which turns window points
 * into phone pixels using the current fit. Events must therefore be pushed before the step that is
 * to show them.
 */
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
        // Set here because `Options` runs before the window is constructed, and SDL reads the
        // variable when its video part starts. The 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowOptions options;
        options.fontPath = backendtest::FontPath();
        return options;
    }

    // SDL returns 1 for a queued event, 0 for a filtered one and a negative number on failure, so
    // just 1 will do.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    WindowBackend window{Options()};
};

TEST_F(WindowBackendTest, DrawsOnAPhoneScreenWhateverTheWindowsSize) {
    // A 450 x 800 window shows the 1080 x 1920 phone screen the app draws on.
    EXPECT_EQ(window.Screen(), (ScreenSize{1080, 1920}));
    Renderer& renderer = window.GetRenderer();
    EXPECT_EQ(renderer.Width(), 1080);
    EXPECT_EQ(renderer.Height(), 1920);
    // The second round draws after a frame has already been shown, so it would catch a picture
    // size or target left changed by `EndFrame`.
    for (int frame = 0; frame < 2; ++frame) {
        renderer.BeginFrame(Color(0, 0, 1));
        renderer.DrawQuad(nullptr,
                          {Vec2{1000, 1800}, Vec2{1080, 1800}, Vec2{1080, 1920}, Vec2{1000, 1920}},
                          UvRect{}, Color(1, 0, 0));
        renderer.EndFrame();
        // What was drawn is read at the phone's size, after the frame was shown too.
        Texture shot = renderer.ReadPixels();
        ASSERT_EQ(shot.width, 1080);
        EXPECT_EQ(backendtest::PixelAt(shot, 10, 10), (backendtest::Rgba{0, 0, 255, 255}));
        EXPECT_EQ(backendtest::PixelAt(shot, 1079, 1919), (backendtest::Rgba{255, 0, 0, 255}));
    }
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
    // 2.4 phone pixels to a window point.
    EXPECT_EQ(input.TouchAt(0).position, Vec2(96, 144));
    EXPECT_TRUE(input.HasReaderGesture(ReaderGesture::Next));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window.InputStep(1.0f / 60.0f, 0.1);
    EXPECT_TRUE(window.QuitRequested());
}

TEST_F(WindowBackendTest, AResizedWindowKeepsThePhoneScreenAndFitsItAnew) {
    SDL_SetWindowSize(window.NativeWindow(), 900, 800);
    window.InputStep(1.0f / 60.0f, 0.0);
    EXPECT_EQ(window.Screen(), (ScreenSize{1080, 1920}));
    EXPECT_FALSE(window.GetInput().Resized()) << "the app's screen did not change";
    // The phone screen fits by height: 800 / 1920 makes it 450 points wide, leaving (900 - 450) /
    // 2 = 225 points free on either side.
    EXPECT_EQ(window.Fit().origin, Vec2(225, 0));

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // The middle of the window must be the middle of the phone screen: (450 - 225) * 2.4 = 540 and
    // 400 * 2.4 = 960. Without subtracting the margin, x would come out as 1080.
    down.button.x = 450;
    down.button.y = 400;
    Push(down);
    window.InputStep(1.0f / 60.0f, 0.1);
    ASSERT_EQ(window.GetInput().TouchCount(), 1);
    EXPECT_EQ(window.GetInput().TouchAt(0).position, Vec2(540, 960));
}

TEST_F(WindowBackendTest, ScreenCanBeKeptAwake) {
    KeepScreenAwake(true);
    EXPECT_TRUE(IsScreenKeptAwake());
    KeepScreenAwake(false);
    EXPECT_FALSE(IsScreenKeptAwake());
}

} // namespace
} // namespace platform
