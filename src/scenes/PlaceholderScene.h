// A stand-in for a screen not built yet: one root object named after the scene.
#pragma once

#include <string>

namespace platform {
class Scene;
}

void BuildPlaceholderScene(platform::Scene& scene);
