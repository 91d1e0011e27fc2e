// The AR scenes' sounds, synthesised (additive tones, filtered noise, plucked strings, chirps):
// bell, sea and whale, eagle call, wind, monkey, jaguar attack and rest, jungle, butterflies,
// canals, axolotl bubbles, crowd, applause, march, mangrove birds and water, splash, train,
// conch and period music. Mono 16-bit WAV files of at least 8 seconds; the ambient ones loop
// without a seam.
#pragma once

#include "io/OutputDirs.h"

#include <functional>
#include <vector>

namespace assetgen {

inline constexpr int kSoundRate = 22050;

std::vector<std::function<void()>> SoundJobs(const OutputDirs& out);

} // namespace assetgen
