// The pictures of the screens: icons and buttons (white glyphs on transparent ground), the
// tutorial's page icons and circles, the swipe hint and element-frame flip-books, and the
// carousel card that leads to earlier families.
#pragma once

#include "OutputDirs.h"

#include <functional>
#include <vector>

namespace assetgen {

std::vector<std::function<void()>> InterfaceJobs(const OutputDirs& out);

} // namespace assetgen
