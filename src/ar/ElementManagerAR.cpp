/*
 * Swaps the hint template for a hidden copy under the "Image" child at start, so that the later
 * start and stop calls switch the copy and leave the template as it was.
 */
#include "ar/ElementManagerAR.h"

#include "platform/core/Engine.h"
#include "platform/core/Require.h"

void ElementManagerAR::OnStarted() {
    const platform::SceneObject& hint = platform::Require(arrowAnimation, *this, "arrowAnimation");
    platform::SceneObject* image = Object().FindChild("Image");
    platform::Require(image, "the child \"Image\" of " + Object().Name());
    platform::SceneObject& copy = platform::Copy(hint, image);
    arrowAnimation = copy;
    copy.SetActive(false);
}

void ElementManagerAR::StartArrowAnimation() {
    if (arrowAnimation) {
        arrowAnimation->SetActive(true);
    }
}

void ElementManagerAR::StopArrowAnimation() {
    if (arrowAnimation) {
        arrowAnimation->SetActive(false);
    }
}
