// The three-part start-up animation (a spinning guilloché coin, then the name "Fajovia") and
// its background picture.
#pragma once

#include "io/OutputDirs.h"

#include <functional>
#include <vector>

namespace assetgen {

inline constexpr int kSplashPart1Frames = 12;
inline constexpr int kSplashPart2Frames = 30; // more than 22: the progress text glides
inline constexpr int kSplashPart3Frames = 12;
inline constexpr int kSplashFrameSize = 1024;

std::vector<std::function<void()>> StartupFrameJobs(const OutputDirs& out);

} // namespace assetgen
