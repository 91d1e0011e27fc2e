// "SplashScreen": the start-up screen with its terms gate, version dialog and loading animation.
#pragma once

namespace platform {
class Scene;
}

void BuildSplashScreen(platform::Scene& scene);
