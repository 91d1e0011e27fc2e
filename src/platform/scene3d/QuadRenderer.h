// Shows a textured quad, 1 x 1 in its object's local XY plane and centred on it, its front
// facing -Z (towards a camera that looks along +Z) with the texture upright. Things that lie flat
// are turned 90 degrees about X. Each material draws the quad once, in order; a lit material is
// tinted by the scene's lights at the quad's centre (from either side).
#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene3d/SurfaceRenderer.h"

#include <array>

namespace platform {

class QuadRenderer : public SurfaceRenderer {
public:
    // The quad's corners in world space: top-left, top-right, bottom-right, bottom-left of the
    // picture.
    std::array<Vec3, 4> WorldCorners() const;

    void AddToFrame(WorldFrame& frame) const override;
};

} // namespace platform
