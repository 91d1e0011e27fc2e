// Writes mono 16-bit PCM WAV files.
#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

// Samples in [-1, 1] (clamped); throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

} // namespace assetgen
