// "LoadingScreen": where the home screen goes when it cannot build its carousel. It says so and
// offers to try the home screen again.
#pragma once

namespace platform {
class Scene;
}

void BuildLoadingScreen(platform::Scene& scene);
