// Keeps the display from dimming or locking while the app runs (camera and reading sessions
// are long and touch-free).
#pragma once

namespace platform {

// Turns the system's screen saver off (true) or back on (false). Harmless without a display.
void KeepScreenAwake(bool awake);
bool IsScreenKeptAwake();

} // namespace platform
