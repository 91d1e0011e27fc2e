/*
 * Shapes a projector once, at start, from the local scale of the UI rectangle at or above it and
 * the element's scale factor; later changes of either are not followed.
 */
#include "ar/ElementImageShadowBehaviour.h"

#include "ar/ElementProperties.h"
#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"
#include "platform/math/MathUtil.h"
#include "platform/scene3d/Projector.h"
#include "platform/ui/UiRect.h"

#include <cmath>

void ElementImageShadowBehaviour::OnStarted() {
    auto& projector = platform::Require(Object().FindComponent<platform::Projector>(),
                                        "a projector on " + Object().Name());
    const auto& rect = platform::Require(Object().FindComponentAbove<platform::UiRect>(true),
                                         "a UI rectangle at or above " + Object().Name());
    const auto& properties = platform::Require(Object().FindComponentAbove<ElementProperties>(true),
                                               "ElementProperties at or above " + Object().Name());
    const platform::Vec3 s = rect.Object().LocalScale();
    // X over Z, so a scale of (4, 1, 2) gives 2; Z must not be zero.
    projector.aspectRatio = s.x / s.z;
    // The product is the tangent of half the angle: 1 gives 90 degrees and 0.5 about 53.1, so
    // doubling the scale does not double the angle.
    projector.fieldOfView =
        2.0f * std::atan(s.z * properties.scaleFactor * depthToFieldOfView) * platform::kRadToDeg;
}
