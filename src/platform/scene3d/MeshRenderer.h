// Shows a mesh with its materials' first texture and colour, each triangle shaded by the
// scene's lights by the way it faces (flat shading: a facet shows its own tone), or by a soft
// default light from above when the scene has no light. Triangles whose front faces away from
// the camera are skipped when the material culls back faces (closed shapes).
#pragma once

#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/SurfaceRenderer.h"

#include <memory>

namespace platform {

class MeshRenderer : public SurfaceRenderer {
public:
    std::shared_ptr<const Mesh> mesh;

    void AddToFrame(WorldFrame& frame) const override;
};

} // namespace platform
