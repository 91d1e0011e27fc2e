/*
 * Overwrites the render queues of the renderer's materials once, at creation, pairing both lists
 * by index.
 */
#include "ar_scenes/SetRenderQueue.h"

#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"
#include "platform/scene3d/SurfaceRenderer.h"

void SetRenderQueue::OnCreated() {
    platform::SurfaceRenderer& renderer =
        platform::Require(Object().FindComponent<platform::SurfaceRenderer>(),
                          "SetRenderQueue: no renderer on " + Object().Name());
    const std::vector<platform::Material*> materials = renderer.OwnMaterials();
    // Stops at the shorter list: three materials with queues {3000} change only materials[0].
    for (std::size_t i = 0; i < materials.size() && i < m_queues.size(); ++i) {
        materials[i]->renderQueue = m_queues[i];
    }
}
