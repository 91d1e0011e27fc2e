/*
 * Counts starts, failed ones included, and stops, and logs each torch request before deciding
 * whether the torch lights.
 */
#include "platform/ar/FakeCamera.h"

namespace platform {

bool FakeCamera::Start() {
    ++starts;
    running = opens;
    return opens;
}

void FakeCamera::Stop() {
    ++stops;
    running = false;
    torchOn = false;
}

void FakeCamera::SetTorch(bool on) {
    torchRequests.push_back(on);
    torchOn = on && hasTorch;
}

} // namespace platform
