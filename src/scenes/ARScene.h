// The AR screen "ARScene": the camera picture behind everything, the 3D view over it with the
// twelve image targets, and the interface on top.
#pragma once

namespace platform {
class Scene;
}

void BuildARScene(platform::Scene& scene);
