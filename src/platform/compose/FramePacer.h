// Paces the frame loop of the real program: real time waits for each frame's moment so that the
// app runs at its target rate; fast mode (headless runs, tools) never waits.
#pragma once

#include <chrono>

namespace platform {

enum class PacingMode { RealTime, Fast };

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(PacingMode mode = PacingMode::RealTime, double framesPerSecond = 60.0);

    // Called once per frame, after rendering. In real time it sleeps until the next frame is due;
    // a frame that ran late starts the next one at once and the schedule restarts from now, so a
    // slow frame never causes a burst of catch-up frames.
    void WaitForNextFrame();

    PacingMode Mode() const { return mode; }
    void SetMode(PacingMode newMode) { mode = newMode; }
    double FramesPerSecond() const { return framesPerSecond; }

private:
    PacingMode mode;
    double framesPerSecond;
    Clock::duration frameLength;
    Clock::time_point nextFrame;
};

} // namespace platform
