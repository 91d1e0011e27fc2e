/*
 * Inverts the awake wish into SDL's screen-saver switch; SDL holds the state, nothing is cached
 * here.
 */
#include "platform/backend/ScreenAwake.h"

#include <SDL.h>

namespace platform {

void KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool IsScreenKeptAwake() {
    return SDL_IsScreenSaverEnabled() == SDL_FALSE;
}

} // namespace platform
