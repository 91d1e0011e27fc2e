// The screen reader of the run, for code that works with one and without one: the one place
// that asks the services for it.
#pragma once

namespace platform {

class ScreenReader;

// The screen reader service, or null when the run has none.
ScreenReader* ActiveScreenReader();

// There is a screen reader and accessibility is on (IsEnabled).
bool IsScreenReaderEnabled();

} // namespace platform
