// The AR screen's controller: the table of the twelve targets (which note and side each is,
// and the text spoken when it is recognised), the warning shown on a find and the placement
// prompt on a loss, the focus square, the muting of the scene's sounds while the screen reader
// describes the scene, and the header bar that slides out of view and back.
#pragma once

#include "catalogue/Bill.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec3.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioManager_AR;
namespace platform {
class Button;
class RawImage;
class Text;
class UiRect;
} // namespace platform

// One row of the target table: the note (none when the catalogue lacks it), the side, and the
// text the screen reader speaks when the side is recognised.
struct ARTargetBill {
    std::shared_ptr<Bill> bill;
    bool isFront = true;
    std::string text;
};

inline constexpr std::string_view arWarningText = "Esta aplicación no autentica billetes.";
inline constexpr std::string_view arPlacementText = "Coloca el billete frente a la cámara.";

class Manager_AR : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::SceneObject> goHeader;
    platform::Ref<platform::SceneObject> goHeaderBackground;
    platform::Ref<platform::SceneObject> goShowBar;
    // Its click is wired to ShowBar(false) by the scene.
    platform::Ref<platform::SceneObject> goHideBar;
    platform::Ref<platform::SceneObject> goCanvas;
    platform::Ref<platform::Text> textAR;
    platform::Ref<platform::RawImage> iconWarning;
    platform::Ref<platform::SceneObject> focusSquare;
    // One per animated scene, in a fixed order.
    std::vector<platform::Ref<AudioManager_AR>> audioManagers;

    platform::Vec3 pos;
    platform::Vec3 goalPos;
    platform::Ref<platform::UiRect> headerTransform;
    platform::Ref<platform::UiRect> headerBackgroundTransform;
    static constexpr float speed = 300.0f;
    float canvasYScale = 1.0f;
    std::map<std::string, ARTargetBill, std::less<>> targetBills;

    // Hides the show and hide buttons, wires the show button, slides the header out of view and
    // fills the target table from the loaded catalogue.
    void OnStarted() override;

    // The row of `key`; throws std::out_of_range for a name that is not one of the twelve.
    const ARTargetBill& GetTargetBill(std::string_view key) const;
    // A target was recognised: the warning, the focus square hidden and, with the screen
    // reader on, the scene muted while `textToSpeech` is spoken.
    void ARTargetFound(const std::string& textToSpeech);
    // A target was lost: the placement prompt and the focus square.
    void ARTargetLost(const std::string& targetName);
    // Slides the header in (true) or out of view (false).
    void ShowBar(bool show);

private:
    static std::shared_ptr<Bill> GetBill(int denomination, std::string_view family);
    platform::Sequence LateSpeak(std::string text);
    platform::Sequence LateARTargetFound(std::string text);
    platform::Sequence ResetNormalVolume();
    void TextRANormal();
    void TextRAToWarning();
    void Fade();
    void ShowTextBar(bool show);
    static void HideButton(platform::SceneObject& button, bool hide);
    platform::Sequence ShowBarAnimation();
    platform::Sequence HideBarAnimation();
    void SetTextAlpha(float alpha);
};
