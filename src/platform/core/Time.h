// Time as the running engine sees it, for components and sequences. Each reads the current
// engine (see Engine::Current) and throws std::logic_error when there is none.
#pragma once

#include <cstdint>

namespace platform {

// Game time in seconds since the engine started: the sum of all frame times so far. Constant
// within a frame.
float Time();
// This frame's game time step in seconds (the fixed frame time when one is set).
float FrameTime();
// Real time in seconds since the engine started, from the engine's clock; read live.
float RealTime();
// Number of frames begun: 0 before the first frame, n during the n-th frame.
std::uint64_t FrameCount();

// A wait or call due at time t is over once the time reaches t minus this, so that sums of
// frame times (1/60 s added 60 times) meet whole seconds.
inline constexpr double kTimeTolerance = 1e-6;

} // namespace platform
