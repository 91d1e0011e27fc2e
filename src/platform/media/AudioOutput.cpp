/*
 * Limits a volume to 0..1, catching not-a-number first because std::clamp would return it
 * unchanged.
 */
#include "platform/media/AudioOutput.h"

#include <algorithm>
#include <cmath>

namespace platform {

float ClampVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

} // namespace platform
