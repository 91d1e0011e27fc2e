// The image targets of the AR screen: one scene object per banknote side with the components
// that tie the tracker's reports to the screen, and below it the side's content laid out on the
// note (its art scene's slot, its touchable features from the catalogue, the banknote plane and,
// on backs, the ultraviolet layer).
#pragma once

#include "ar/ARTargetTable.h"
#include "catalogue/Bill.h"

#include <memory>

class ElementInfoAR;
class ImageTargetController;
class Manager_AR;
class SwitchARMode;
class TouchElement;
class UVLightBehaviour;
namespace platform {
class Scene;
class SceneObject;
} // namespace platform

// The scene's parts every target refers to.
struct ARTargetWiring {
    TouchElement* touchElement = nullptr;
    ElementInfoAR* elementInfo = nullptr;
    Manager_AR* manager = nullptr;
    SwitchARMode* mode = nullptr;
    UVLightBehaviour* ultraviolet = nullptr;
    // The swipe-hint template the features explored by dragging copy.
    platform::SceneObject* swipeHint = nullptr;
};

// A note's printed width in metres: catalogue sizes are 6.5 layout units to the millimetre (the
// family's 65 mm height is 423 units).
float PhysicalWidthOf(const Bill& bill);

ImageTargetController& BuildImageTarget(platform::Scene& scene, const ARTargetRow& row,
                                        const std::shared_ptr<Bill>& bill,
                                        const ARTargetWiring& wiring);

// The swipe-hint template: inactive, laid flat, its flip-book ready.
platform::SceneObject& BuildSwipeHintTemplate(platform::Scene& scene);
