// The base of everything the 3D world drawing shows (quads, meshes, projectors, particles): each
// drawn frame, while the component is enabled and its object active, it adds its pieces to the
// frame (WorldFrame), which sorts them by render queue and distance and draws them.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class WorldFrame;

class WorldDrawable : public Component {
public:
    // Once per drawn frame, after every step of the frame; it must not change the scene.
    virtual void AddToFrame(WorldFrame& frame) const = 0;

protected:
    WorldDrawable() = default;
    WorldDrawable(const WorldDrawable&) = default;
};

} // namespace platform
