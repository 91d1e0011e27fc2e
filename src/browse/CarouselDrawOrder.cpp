#include "browse/CarouselDrawOrder.h"

#include "platform/core/SceneObject.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/QuadRenderer.h"

#include <cmath>

int CarouselRenderQueue(float worldX) {
    // A hundredth of a unit apart is far below what the layout ever places items at.
    return platform::renderQueueGeometry -
           static_cast<int>(std::lround(std::fabs(worldX) * 100.0f));
}

void CarouselDrawOrder::OnLateFrame() {
    for (platform::SceneObject* child : Object().Children()) {
        auto* renderer = child->FindComponent<platform::QuadRenderer>();
        // An item the carousel does not draw (far from the centre) gets its order when it is.
        if (!renderer || !renderer->Enabled()) {
            continue;
        }
        const int queue = CarouselRenderQueue(child->WorldPosition().x);
        for (const auto& material : renderer->Materials()) {
            if (material) {
                material->renderQueue = queue;
            }
        }
    }
}
