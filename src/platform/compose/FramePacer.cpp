/*
 * Keeps a steady-clock deadline for the next frame and sleeps until it, or merely moves it on in
 * fast mode.
 */
#include "platform/compose/FramePacer.h"

#include <algorithm>
#include <thread>

namespace platform {

// `this->` picks the clamped member over the parameter, so a rate of 0 becomes 1 and gives
// one-second frames, not a division by zero.
FramePacer::FramePacer(PacingMode mode, double framesPerSecond)
    : mode(mode), framesPerSecond(std::clamp(framesPerSecond, 1.0, 1000.0)),
      frameLength(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / this->framesPerSecond))),
      nextFrame(Clock::now() + frameLength) {}

void FramePacer::WaitForNextFrame() {
    Clock::time_point now = Clock::now();
    if (mode == PacingMode::Fast) {
        nextFrame = now + frameLength;
        return;
    }
    if (now < nextFrame) {
        std::this_thread::sleep_until(nextFrame);
        // Counted from the deadline, not the wake-up, so waking 1 ms late does not delay later
        // frames.
        nextFrame += frameLength;
    } else {
        nextFrame = now + frameLength;
    }
}

} // namespace platform
