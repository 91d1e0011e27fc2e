// The desktop window: resizable, phone-shaped by default, with an accelerated renderer or SDL's
// software one when no accelerated one is available. It shows the emulated phone screen (its
// own pixels, 1080 x 1920 unless told otherwise) as large as fits the window, centred on black,
// and maps mouse and touch positions back into it, so the app sees a phone's screen whatever the
// window's size. Mouse, wheel, touch and keys arrive through SdlInputMapper.
#pragma once

#include "platform/backend/SdlInputMapper.h"
#include "platform/backend/SdlRenderer.h"
#include "platform/compose/Backend.h"
#include "platform/input/DesktopControl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace platform {

struct WindowOptions {
    std::string title = "Fajovia";
    // In window points; a high-density screen gives more pixels.
    ScreenSize size{450, 800};
    // The phone screen the app draws on, in its pixels.
    ScreenSize screen{1080, 1920};
    bool resizable = true;
    bool vsync = true;
    // Skip the accelerated renderer.
    bool software = false;
    std::filesystem::path fontPath = DefaultFontPath();
};

class WindowBackend final : public Backend {
public:
    // Throws std::runtime_error when no window can be opened (no display, no video driver).
    explicit WindowBackend(const WindowOptions& options = {});
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    Renderer& GetRenderer() override { return *drawing; }
    // The phone screen's size (WindowOptions::screen), whatever the window's.
    ScreenSize Screen() const override;
    // Where the screen lies in the window's drawable pixels now.
    ScreenFit Fit() const { return FitScreen(screen, drawable); }
    // Whether the renderer draws in software (the fallback, or asked for).
    bool Software() const { return software; }
    SDL_Window* NativeWindow() const { return window; }
    // Frames per second of the display the window is on; 60 when the system does not say.
    double DisplayRate() const;

    // Called for each key, right-button drag and wheel step, in screen pixels, as they come.
    std::function<void(const DesktopControl&)> onDesktopControl;

protected:
    void PollEvents() override;

private:
    void UpdateScreen();

    SDL_Window* window = nullptr;
    SDL_Renderer* native = nullptr;
    SDL_Texture* screenTexture = nullptr;
    std::unique_ptr<SdlRenderer> drawing;
    SdlInputMapper mapper{collector};
    bool software = false;
    ScreenSize screen;
    ScreenSize drawable;
};

// The desktop control an SDL event stands for, when it stands for one; `pixelsPerPoint` turns
// mouse movements from window points into screen pixels.
std::optional<DesktopControl> DesktopControlFrom(const SDL_Event& event, float pixelsPerPoint);

} // namespace platform
