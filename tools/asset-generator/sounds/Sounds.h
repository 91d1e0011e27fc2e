// The AR scenes' sounds, synthesised (additive tones, filtered noise, plucked strings): bell,
// sea and whale, eagle call, monkey, jaguar attack and rest, butterflies, canals, axolotl
// bubbles, crowd, applause and period music. Short mono 16-bit WAV files.
#pragma once

#include "io/OutputDirs.h"

#include <functional>
#include <vector>

namespace assetgen {

inline constexpr int kSoundRate = 22050;

std::vector<std::function<void()>> SoundJobs(const OutputDirs& out);

} // namespace assetgen
