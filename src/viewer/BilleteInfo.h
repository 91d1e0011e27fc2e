// The banknote viewer's information panel: slides in a general text about the side that shows
// (the front, the back, or the back under ultraviolet light), hiding the visible side's markers
// and the flip and UV buttons while it is open.
#pragma once

#include "app/ClosablePanel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec3.h"

#include <string>

namespace platform {
class AccessibleElement;
class Button;
class UiRect;
class Text;
} // namespace platform

class BilleteManager;
class HeaderManager;

class BilleteInfo : public platform::Component, public ClosablePanel {
public:
    // Editor-set.
    platform::Ref<platform::SceneObject> flipButton;
    platform::Ref<platform::SceneObject> ShowUVButton;
    platform::Ref<platform::SceneObject> goMaskR;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::SceneObject> combinedText;
    platform::Ref<platform::SceneObject> bill;
    platform::Ref<platform::Button> info;
    platform::Ref<HeaderManager> headerManager;

    static constexpr float speed = 1000.0f;

    platform::Ref<BilleteManager> billManager;
    platform::Vec3 rightInitPos;
    platform::Vec3 rightPos;
    platform::Vec3 rightGoalPos;
    platform::Ref<platform::UiRect> rectR;
    platform::Ref<platform::AccessibleElement> frontLabel;
    platform::Ref<platform::AccessibleElement> backLabel;

    // Each time the panel shows: takes the note's parts, closes an open element panel, locks
    // the information button.
    void OnEnabled() override;

    // Opens (true) or closes (false) the panel.
    void ShowsBillInformation(bool show);
    // The header's back button: ShowsBillInformation(false).
    void ClosePanel() override { ShowsBillInformation(false); }

private:
    bool IsShowingInfo() const;
    bool FrontShowing() const;
    bool ShowingUV() const;
    void Open();
    void CloseControls();
    platform::Sequence Slide(platform::Vec3 goal);
};

// "Información\n Billete 200 pesos" and "Flourescencia Billete 200 pesos".
std::string InformationTitle(int denomination);
std::string FluorescenceTitle(int denomination);
