// The element panel of the banknote viewer: slides the element type's name and the description in
// from the right, then fades in the element's still or animated picture, shows the swipe hint for
// elements explored by dragging, and hides the note while it is open.
#pragma once

#include "app/ClosablePanel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

struct Element;

namespace platform {
class AspectRatioFitter;
class Button;
class GifPlayer;
class Graphic;
class Image;
class RawImage;
class UiRect;
class Text;
} // namespace platform

class ElementoInfo : public platform::Component, public ClosablePanel {
public:
    // Editor-set.
    platform::Ref<platform::SceneObject> areaBill;
    platform::Ref<platform::SceneObject> goMaskR;
    platform::Ref<platform::SceneObject> goMaskL;
    platform::Ref<platform::SceneObject> arrowSwipe;
    platform::Ref<platform::GifPlayer> animationGif;
    platform::Ref<platform::SceneObject> combineText;
    platform::Ref<platform::Text> elementTitle;
    platform::Ref<platform::Text> elementDescription;
    platform::Ref<platform::Button> info;
    // Shown instead of a still picture that is missing or unreadable: a neutral card saying
    // "Imagen no disponible" (a UiGroup fades it in with the picture's fade).
    platform::Ref<platform::SceneObject> missingPicture;

    static constexpr float speed = 1000.0f;
    // The fade raises alpha by this much per second.
    static constexpr float fadeSpeed = 0.8f;

    platform::Vec3 rightInitPos;
    platform::Vec3 rightPos;
    platform::Vec3 rightGoalPos;
    platform::Ref<platform::UiRect> rectR;
    platform::Ref<platform::Image> imageL;
    platform::Ref<platform::Image> imageLMask;
    platform::Ref<platform::RawImage> gifImage;
    platform::Color imageLColor;
    platform::Color imageLMaskColor;
    platform::Color gifImageColor;
    platform::Ref<platform::AspectRatioFitter> aspectRatioFitterImg;
    platform::Ref<platform::AspectRatioFitter> aspectRatioFitterGif;

    // Each time the panel shows: takes its parts and their colours, locks the information button.
    void OnEnabled() override;

    // Opens (true) or closes (false) the panel for the active element.
    void Active(bool active);
    // The header's back button: Active(false).
    void ClosePanel() override { Active(false); }

private:
    void Open();
    void Close();
    void ShowGif(const std::string& gifPath);
    // The still picture, or the neutral card when it cannot be had (one error line then).
    void ShowStill(const Element& element);
    void ShowMissingPicture(bool missing);
    // Once the animated picture is read: its frame takes the picture's aspect ratio.
    void FitGif();
    platform::Sequence Slide(platform::Vec3 goal);
    platform::Sequence Fade();
    platform::Sequence FadeInHint();
    void ResumeReader();

    // The reader was paused by the opening and not yet resumed.
    bool pausedReader = false;
};
