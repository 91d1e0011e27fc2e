/*
 * Passes drawing on to Polyline only after the Draw() without arguments was called.
 */
#include "platform/ui/VectorLine.h"

namespace platform {

void VectorLine::Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const {
    if (drawn) {
        Polyline::Draw(renderer, placement, groupAlpha);
    }
}

} // namespace platform
