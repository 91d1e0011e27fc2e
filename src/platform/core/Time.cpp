/*
 * Forwards each call to the current engine, so callers need no engine reference and nothing is
 * cached here.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {

float Time() {
    return Engine::Current().Time();
}
float FrameTime() {
    return Engine::Current().FrameTime();
}
float RealTime() {
    return Engine::Current().RealTime();
}
std::uint64_t FrameCount() {
    return Engine::Current().FrameCount();
}

} // namespace platform
