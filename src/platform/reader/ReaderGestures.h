// The input step's link to the screen reader: while it is on, the frame's keyboard gestures and
// one-finger touch gestures move the focus and activate. The program calls it once per frame,
// after the frame's Input is built.
#pragma once

namespace platform {

class Input;

// Next, Previous and Activate (from the keyboard, a script, or a swipe or double tap) go to the
// ScreenReader service's Next(), Previous() and Activate(), in the order they came; Back is left
// to the app. While the reader is on, the frame's touches are marked as taken, so that the UI
// under the finger does not act on them. Nothing happens while the reader is off or there is none.
void ApplyReaderGestures(Input& input);

} // namespace platform
