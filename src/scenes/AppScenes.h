// The registry of the app's screens: every scene name with the function that builds it.
#pragma once

namespace platform {
class Engine;
}

void RegisterAppScenes(platform::Engine& engine);
