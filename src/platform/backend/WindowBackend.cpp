/*
 * Opens an SDL window with a renderer, points drawing at an off-screen texture of the phone
 * screen's size, and feeds SDL events to the input collector. The constructor builds window,
 * renderer, drawing wrapper and screen texture in that order, and the destructor takes them down
 * in reverse dependency. Screen() and the mapper both rest on `drawable`, which UpdateScreen
 * refreshes at start and on every size change. PollEvents passes each event to the mapper and, if
 * a handler is set, also through DesktopControlFrom.
 */
#include "platform/backend/WindowBackend.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>

namespace platform {

WindowBackend::WindowBackend(const WindowOptions& options) {
    // The app decides about the screen saver (KeepScreenAwake); SDL would otherwise block it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Mouse clicks stay mouse clicks; the mapper turns them into finger 0.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The hints above come first because SDL reads the screen saver one while starting video.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.size.width, 1), std::max(options.size.height, 1), flags);
    if (window == nullptr) {
        // The message is copied before the clean-up, whose SDL calls could replace it. Clean-up is
        // by hand because a constructor that throws never reaches the destructor.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + error);
    }
    if (!options.software) {
        Uint32 rendererFlags =
            SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        native = SDL_CreateRenderer(window, -1, rendererFlags);
        if (native == nullptr) {
            Log(std::string("no accelerated renderer (") + SDL_GetError() +
                "), drawing in software");
        }
    }
    // Reached with null either when software was asked for or when the accelerated renderer
    // failed, so `software` ends up true in both cases.
    if (native == nullptr) {
        software = true;
        native = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (native == nullptr) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot draw in the window: " + error);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(native, &info) == 0) {
        Log(std::string("drawing with SDL's ") + info.name + " renderer" +
            ((info.flags & SDL_RENDERER_ACCELERATED) ? " (accelerated)" : ""));
    }
    drawing = std::make_unique<SdlRenderer>(native, options.fontPath);
    // At least 1 x 1, so the texture has a valid size and the scale computed in PollEvents is
    // never zero.
    screen = {std::max(options.screen.width, 1), std::max(options.screen.height, 1)};
    screenTexture = SDL_CreateTexture(native, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      screen.width, screen.height);
    if (screenTexture != nullptr) {
        drawing->DrawIntoScreen(screenTexture);
    } else {
        // The app still runs, on a screen as large as the window.
        LogError(std::string("the window cannot show a phone screen (") + SDL_GetError() +
                 "); drawing at the window's size");
    }
    // Last, because Screen() depends on whether `screenTexture` exists.
    UpdateScreen();
}

WindowBackend::~WindowBackend() {
    // Built on `native`, so it has to go before it; left to ordinary member destruction, it would
    // outlive the SDL renderer.
    drawing.reset();
    if (screenTexture != nullptr) {
        SDL_DestroyTexture(screenTexture);
    }
    SDL_DestroyRenderer(native);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ScreenSize WindowBackend::Screen() const {
    return screenTexture != nullptr ? screen : drawable;
}

void WindowBackend::UpdateScreen() {
    int width = 0;
    int height = 0;
    // The window's own pixels: while the screen texture is the target, the output size is its.
    SDL_GetWindowSizeInPixels(window, &width, &height);
    int pointsWidth = 0;
    int pointsHeight = 0;
    SDL_GetWindowSize(window, &pointsWidth, &pointsHeight);
    // Set before the call below, since Screen() returns `drawable` when there is no screen
    // texture.
    drawable = {width, height};
    mapper.SetScreen(Screen(), drawable, {pointsWidth, pointsHeight});
}

void WindowBackend::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // SIZE_CHANGED comes for resizes by the user and by the program alike. The mapper is
        // updated before it handles this or any later event, so positions are mapped with the new
        // size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const ScreenSize before = Screen();
            UpdateScreen();
            // Only without the phone screen does the app's screen follow the window.
            if (!(Screen() == before)) {
                collector.ScreenResized(Screen());
            }
        }
        mapper.Handle(event);
        if (onDesktopControl) {
            int pointsWidth = 0;
            int pointsHeight = 0;
            SDL_GetWindowSize(window, &pointsWidth, &pointsHeight);
            // The app's screen is shown scaled to fit the window's pixels.
            const ScreenSize shown = Screen();
            // The larger ratio belongs to the side that limits the fit. A 1080 x 1920 screen in a
            // 1600 x 1600 window gives 0.675 and 1.2; height limits, so one window pixel covers
            // 1.2 screen pixels.
            const float screenPerWindowPixel =
                std::max(static_cast<float>(shown.width) / std::max(drawable.width, 1),
                         static_cast<float>(shown.height) / std::max(drawable.height, 1));
            // For a 450-point-wide window with 900 x 1600 pixels and a 1080 x 1920 screen: 1.2 *
            // 900 / 450 = 2.4, so a drag of 10 points moves 24 screen pixels.
            const float pixelsPerPoint = screenPerWindowPixel * static_cast<float>(drawable.width) /
                                         static_cast<float>(std::max(pointsWidth, 1));
            if (const auto control = DesktopControlFrom(event, pixelsPerPoint)) {
                onDesktopControl(*control);
            }
        }
    }
}

std::optional<DesktopControl> DesktopControlFrom(const SDL_Event& event, float pixelsPerPoint) {
    // A key event carries the modifiers held when it was pressed; mouse events carry none, so the
    // current keyboard state stands in.
    const Uint16 mods =
        event.type == SDL_KEYDOWN ? event.key.keysym.mod : static_cast<Uint16>(SDL_GetModState());
    DesktopControl control;
    control.shift = (mods & KMOD_SHIFT) != 0;
    control.ctrl = (mods & KMOD_CTRL) != 0;
    switch (event.type) {
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        // SDL's codes for these keys equal their ASCII values, which makes the cast valid. Letters
        // arrive in lower case even with Shift held; `shift` reports that separately. `kind` keeps
        // its default for keys.
        if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
            control.key = static_cast<char>(key);
        } else if (key == SDLK_PLUS || key == SDLK_EQUALS || key == SDLK_KP_PLUS) {
            control.key = '+';
        } else if (key == SDLK_MINUS || key == SDLK_KP_MINUS) {
            control.key = '-';
        } else {
            return std::nullopt;
        }
        return control;
    }
    case SDL_MOUSEMOTION:
        // Motion that SDL synthesizes from touch is left out, as is motion without the right
        // button held.
        if (event.motion.which == SDL_TOUCH_MOUSEID ||
            (event.motion.state & SDL_BUTTON_RMASK) == 0) {
            return std::nullopt;
        }
        control.kind = DesktopControl::Kind::RightDrag;
        control.movement = {static_cast<float>(event.motion.xrel) * pixelsPerPoint,
                            static_cast<float>(event.motion.yrel) * pixelsPerPoint};
        return control;
    case SDL_MOUSEWHEEL:
        // A purely horizontal scroll has y == 0 and is no wheel step.
        if (event.wheel.y == 0) {
            return std::nullopt;
        }
        control.kind = DesktopControl::Kind::Wheel;
        // With flipped ("natural") scrolling SDL reports the opposite sign, so a y of -1 becomes 1
        // here.
        control.wheel = static_cast<float>(
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
        return control;
    default:
        return std::nullopt;
    }
}

double WindowBackend::DisplayRate() const {
    SDL_DisplayMode mode;
    // SDL gives a refresh rate of 0 when it is unspecified.
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60.0;
}

} // namespace platform
