// A short rumble on the first game controller: the desktop's stand-in for a phone's vibration.
// Does nothing when no controller is connected or SDL has no controller support.
#pragma once

struct _SDL_GameController;

namespace platform {

class ControllerRumble {
public:
    ControllerRumble();
    ~ControllerRumble();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    // Looks for a controller again when none is open (one may have been plugged in since).
    void Rumble(int milliseconds = 200);

private:
    bool started = false;
    _SDL_GameController* controller = nullptr;
};

} // namespace platform
