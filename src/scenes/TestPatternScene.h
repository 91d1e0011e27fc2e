// "TestPattern": a screen for checking drawing, scaling, the safe area and input on any screen
// size, reached with --start-scene TestPattern.
#pragma once

#include <string_view>

namespace platform {
class Scene;
}

inline constexpr std::string_view testPatternSceneName = "TestPattern";

void BuildTestPatternScene(platform::Scene& scene);
