/*
 * Opens a game controller on the first rumble that finds one and keeps it for later calls. The
 * constructor only starts SDL's controller subsystem, which the destructor quits after closing the
 * controller.
 */
#include "platform/backend/ControllerRumble.h"

#include <SDL.h>

namespace platform {

ControllerRumble::ControllerRumble() : started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

ControllerRumble::~ControllerRumble() {
    if (controller != nullptr) {
        SDL_GameControllerClose(controller);
    }
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void ControllerRumble::Rumble(int milliseconds) {
    if (!started) {
        return;
    }
    // An unplugged controller keeps its non-null pointer; clearing it lets the loop below search
    // again.
    if (controller != nullptr && !SDL_GameControllerGetAttached(controller)) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    for (int i = 0; controller == nullptr && i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            controller = SDL_GameControllerOpen(i);
        }
    }
    if (controller != nullptr) {
        SDL_GameControllerRumble(controller, 0xC000, 0xC000,
                                 static_cast<Uint32>(milliseconds > 0 ? milliseconds : 0));
    }
}

} // namespace platform
