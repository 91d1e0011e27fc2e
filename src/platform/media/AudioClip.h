// A sound held in memory: 16-bit samples, interleaved by channel, at the clip's own rate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
    std::string name;
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t FrameCount() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // In seconds.
    double Duration() const {
        return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
    }
};

// Clips are shared: a playing source keeps its clip alive.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace platform
