// One image target of the AR screen: registers its banknote side's picture with the image
// tracker, and on the tracker's reports shows or hides the target's content, places it where the
// camera sees the note, sets the active banknote, applies the display mode and the ultraviolet
// rule, and tells the screen controller.
//
// The target object's children: the art scene at index 0, the touchable features at index 1,
// then the banknote plane and (on backs) the ultraviolet layer; the handlers beside this
// component name them.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Mat4.h"

#include <string>

class ElementInfoAR;
class Manager_AR;
class SwitchARModeHandler;
class TouchElement;
class UVLightBehaviourHandler;

// Where TargetPath is looked up.
enum class TargetPictureBase {
    // A file below the shipped content directory.
    ContentDirectory,
    // A built-in picture by resource name (without extension).
    BuiltInResources,
};

class ImageTargetController : public platform::Component {
public:
    // Editor-set.
    std::string TargetName;
    std::string TargetPath;
    TargetPictureBase pictureBase = TargetPictureBase::ContentDirectory;
    // The printed picture's width in scene units: the target object's scale.
    float TargetSize = 1.0f;
    bool xFlip = false;
    platform::Ref<TouchElement> touchElement;
    platform::Ref<ElementInfoAR> elementInfoAR;
    platform::Ref<Manager_AR> managerAR;

    // Found on the same object when the component starts.
    platform::Ref<SwitchARModeHandler> switchARModeHandler;
    platform::Ref<UVLightBehaviourHandler> uvLightBehaviourHandler;
    // The tracked side is a front.
    bool isObverse = false;
    // Tracked, and its catalogue record was available.
    bool isActive = false;

    // Hides the target, finds the handlers and registers the picture with the tracker (one
    // error line, and no registration, when the picture is missing). Placed after the
    // handlers on the target object, so that they have started before the target hides.
    void OnStarted() override;
    // Forgets the target: the screen registers it afresh each time it opens.
    void OnDestroyed() override;

    // The tracker's reports.
    void OnFound();
    void OnLost();
    // `pose`: the target in the camera's space (platform/ar/TrackedPose.h).
    void OnTracking(const platform::Mat4& pose);

    // The picture file TargetPath names, or empty when there is none.
    std::string TargetPicturePath() const;

private:
    void Register() const;
};
