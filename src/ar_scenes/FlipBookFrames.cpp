/*
 * Looks up a frame by an index that may lie outside the list.
 */
#include "ar_scenes/FlipBookFrames.h"

#include <algorithm>

std::shared_ptr<platform::Texture>
FlipBookFrame(const std::vector<std::shared_ptr<platform::Texture>>& frames, int index) {
    // Must come first: `last` would be -1, an invalid range for clamp.
    if (frames.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(frames.size()) - 1;
    // With four frames, index 7 gives frame 3 and -1 gives frame 0.
    return frames[static_cast<std::size_t>(std::clamp(index, 0, last))];
}
