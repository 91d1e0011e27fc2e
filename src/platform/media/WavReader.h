// Reads WAV files: uncompressed PCM, 8 or 16 bits, mono or stereo. Anything else, and any
// truncated or oversized file, throws AudioError.
#pragma once

#include "platform/media/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Sample bytes above this are refused (about six minutes of 48 kHz stereo).
inline constexpr std::size_t maxWavDataBytes = 64u << 20;

// `name` becomes the clip's name and appears in error messages.
AudioClip ReadWav(std::span<const std::uint8_t> bytes, std::string name = "WAV");

} // namespace platform
