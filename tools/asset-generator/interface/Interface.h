// The pictures of the screens: icons, tutorial icons and circles, the swipe hint and the gold
// frame flip-books, and the "previous families" card of the carousel.
#pragma once

#include "io/OutputDirs.h"

#include <functional>
#include <vector>

namespace assetgen {

// Pixel sizes, chosen so that nothing is enlarged on a 1536 x 2048 tablet.
inline constexpr int kIconSize = 256;
inline constexpr int kTutorialIconSize = 512;

std::vector<std::function<void()>> InterfaceJobs(const OutputDirs& out);

} // namespace assetgen
