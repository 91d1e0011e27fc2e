// The input step's link to the screen reader: while it is on, the frame's keyboard gestures and
// one-finger touch gestures move the focus and activate. The program calls it once per frame,
// after the frame's Input is built.
#pragma once

namespace platform {

class Input;

// Next, Previous and Activate (from the keyboard, a script, or a swipe or double tap) go to the
// ScreenReader service's Next(), Previous() and Activate(), in the order they came; Back is left
// to the app. Nothing happens while the reader is off or there is none. Touches still reach the
// UI: the screens switch their own touch handling off while the reader is on.
void ApplyReaderGestures(const Input& input);

// Whether the screen reader is on, so that touch input belongs to its gestures rather than to
// the UI under the finger.
bool ReaderTakesTouches();

} // namespace platform
